// The preview's sheet: one US Letter page at the width of its container, set smaller than the
// editor's document, that clips whatever does not fit on the first page.
export const CALLSHEET_PREVIEW_STYLESHEET = `
.callsheet-document.cs-preview-sheet { width: 100%; max-width: none; aspect-ratio: 8.5 / 11; overflow: hidden; padding: 0.4in;
  font-size: 9pt; line-height: 1.4; color: #333; border-radius: 2px; box-shadow: 0 1px 3px rgba(0,0,0,.12); }
.cs-preview-sheet .cs-section + .cs-section, .cs-preview-sheet .cs-masthead + .cs-section { margin-top: 12pt; }
.cs-preview-sheet .cs-empty { color: #999; font-style: italic; font-size: 8pt; }
.cs-preview-sheet .cs-section-title { font-size: 11pt; }
.cs-preview-sheet .cs-general-call-time { font-size: 24pt; }
.cs-preview-sheet .cs-break-marker { font-style: normal; font-weight: 700; margin-right: 4px; }
`;
