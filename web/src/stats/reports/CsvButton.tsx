// "Export CSV" on a table: the Hands page's export button (busy, then "Saved" or "Could not
// save" for 2,500 ms) saving the table the page makes into a file through the save dialog.
import { ExportButton } from '../../hands/ExportButton';
import { msg } from '../../i18n/msg';
import { saveFile } from '../../shell/sharing';
import { csvFile } from './csv';

export interface CsvExport {
  name: () => string;
  text: () => string;
}

export function CsvButton({ csv }: { csv: CsvExport }) {
  return (
    <ExportButton
      look={{ label: { key: msg('Export CSV') }, title: [{ key: msg('Save this table as a CSV file') }], disabled: false }}
      onExport={() => saveFile(csv.name(), csvFile(csv.text()))}
    />
  );
}
