// Where the user writes a bug report: the ideas board's form for a new bug while the board is
// there to take it, else Help's dialog "Report a bug". "Write a report" on Help and the jump
// "report a bug" of the other pages both go through here, so that the board takes both over by
// giving its form.

export interface BugReportWays {
  // The board's form for a new bug; given only while the ideas board is available to the user.
  boardForm?: () => void;
  // Help's dialog: opened in place on Help, or Help opened for the purpose "bug-report".
  helpDialog: () => void;
}

export function reportBug({ boardForm, helpDialog }: BugReportWays): void {
  if (boardForm) boardForm();
  else helpDialog();
}

// The jump "report a bug" of the other pages: Help opened with its dialog.
export function reportBugJump(navigate: (target: string, options: { purpose: 'bug-report' }) => void, boardForm?: () => void): void {
  reportBug({ boardForm, helpDialog: () => navigate('help', { purpose: 'bug-report' }) });
}
