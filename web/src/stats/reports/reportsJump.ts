// The jump "open reports in a mode": the mode is saved in the `reports` section when it differs
// from the one stored, then the main window goes to the Reports page (without waiting for the
// save: the page looks the same in both modes).
import { saveSectionChange, type Settings } from '../../query/settings';
import { changedReportsSection, readReportsSettings, type ReportsMode } from './reportsSettings';

export type SectionSaver = typeof saveSectionChange;

export function openReportsInMode(
  mode: ReportsMode,
  stored: unknown,
  navigate: (page: string) => void,
  onSaved: (settings: Settings) => void,
  save: SectionSaver = saveSectionChange,
): void {
  if (readReportsSettings(stored).mode !== mode) {
    void save('reports', (section) => changedReportsSection(section, { mode }), 'Could not save the Reports settings').then(
      (saved) => saved && onSaved(saved),
    );
  }
  navigate('reports');
}
