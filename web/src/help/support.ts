// The support address of the build (the core holds the same one: a test compares them) and the
// mail link of a bug report: its subject, and a body of the text, an empty line, "—" and the
// app's version.

export const SUPPORT_ADDRESS = 'support@tarvo-hud.invalid';

export const BUG_REPORT_SUBJECT = 'Tarvo%20HUD%3A%20bug%20report';

export function bugReportMailBody(text: string, version: string | null): string {
  return [text.trim(), '', '—', `Tarvo HUD ${version ?? '(version unknown)'}`].join('\n');
}

// The main window hands a mail link to the support address to the system's mail program.
export function bugReportMailLink(text: string, version: string | null): string {
  return `mailto:${SUPPORT_ADDRESS}?subject=${BUG_REPORT_SUBJECT}&body=${encodeURIComponent(bugReportMailBody(text, version))}`;
}
