// The look of the sheet in the editor and the shared view: one white page-like sheet on which the
// layout's pages run on as one column. The printed sheet has a stylesheet of its own.
export const CALLSHEET_SCREEN_STYLESHEET = `
.callsheet-document { max-width: 850px; margin: 0 auto; padding: 48px 40px; background: #fff; color: #1a1a1a;
  border-radius: 8px; box-shadow: 0 1px 3px rgba(0,0,0,.08), 0 8px 24px rgba(0,0,0,.06);
  font-family: Inter, system-ui, sans-serif; font-size: 10.5pt; line-height: 1.5; box-sizing: border-box; }
.callsheet-document *, .callsheet-document *::before, .callsheet-document *::after { box-sizing: border-box; }
.callsheet-document .page-wrapper + .page-wrapper { margin-top: 32px; }
.callsheet-document .page-body > * + * { margin-top: 32px; }
.callsheet-document .cs-empty-page { color: #9a9a9a; font-style: italic; text-align: center; padding: 24px; border: 1px dashed #ddd; border-radius: 6px; }
.callsheet-document .cs-block { border-left: 2px solid transparent; padding-left: 10px; margin-left: -12px; }
.callsheet-document[data-render-mode="editor"] .cs-block:hover { border-left-color: color-mix(in srgb, var(--accent, #2563eb) 40%, transparent); }
.callsheet-document .cs-block-selected, .callsheet-document .cs-block-selected:hover { border-left-color: var(--accent, #2563eb);
  background: color-mix(in srgb, var(--accent, #2563eb) 4%, transparent); }
.callsheet-document .cs-block-hidden { opacity: .55; }
.callsheet-document .cs-block-hidden .cs-section-header { border-bottom-style: dashed; }
.callsheet-document .cs-hidden-tag { font-size: 8pt; text-transform: uppercase; color: #888; letter-spacing: .06em; }
.callsheet-document .cs-section-header { display: flex; align-items: center; gap: 8px; border-bottom: 1pt solid #1a1a1a; padding-bottom: 6px; margin-bottom: 10px; }
.callsheet-document .cs-section-icon { width: 22px; height: 22px; border-radius: 5px; display: inline-flex; align-items: center; justify-content: center;
  background: color-mix(in srgb, var(--accent, #2563eb) 12%, transparent); color: var(--accent, #2563eb); }
.callsheet-document .cs-section-title { font-size: 13pt; font-weight: 700; margin: 0; }
.callsheet-document .cs-section-title-input { font-size: 13pt; font-weight: 700; flex: 1; }
.callsheet-document .cs-section-right { margin-left: auto; display: inline-flex; align-items: center; gap: 8px; }
.callsheet-document .cs-section-meta { font-size: 8.5pt; font-weight: 600; color: #777; }
.callsheet-document .cs-settings-button { border: 0; background: none; color: #777; cursor: pointer; padding: 2px; border-radius: 4px; }
.callsheet-document .cs-settings-button:hover { background: #f0f0f0; }
.callsheet-document .cs-live-badge { display: inline-flex; align-items: center; gap: 4px; font-size: 7pt; font-weight: 700; text-transform: uppercase;
  color: #2563eb; background: #eff6ff; border-radius: 999px; padding: 1px 7px; }
.callsheet-document .cs-live-badge::before { content: ""; width: 5px; height: 5px; border-radius: 50%; background: #2563eb; }
.callsheet-document .cs-masthead { display: grid; grid-template-columns: 1fr 1.2fr 1fr; gap: 24pt; }
.callsheet-document .cs-masthead > * + * { border-left: 0.5pt solid #e5e5e5; padding-left: 24pt; margin-left: -12pt; }
.callsheet-document .cs-masthead-left { min-height: 90pt; }
.callsheet-document .cs-masthead-centre { text-align: center; }
.callsheet-document .cs-masthead-right { text-align: right; }
.callsheet-document .cs-logo { max-height: 36pt; max-width: 120pt; display: block; margin-bottom: 6px; }
.callsheet-document .cs-company-name { font-weight: 700; }
.callsheet-document .cs-key-staff { margin-top: 8px; font-size: 9pt; }
.callsheet-document .cs-key-row { display: flex; }
.callsheet-document .cs-key-label { min-width: 48pt; margin-right: 8px; color: #777; }
.callsheet-document .cs-title { font-size: 18pt; font-weight: 700; margin: 0; overflow-wrap: anywhere; width: 100%; text-align: center; }
.callsheet-document .cs-general-call-label { font-size: 8pt; text-transform: uppercase; letter-spacing: .08em; color: #777; margin-top: 8px; }
.callsheet-document .cs-general-call-time { font-size: 32pt; font-weight: 800; font-variant-numeric: tabular-nums; line-height: 1.1; }
.callsheet-document .cs-announcements { width: 100%; font-size: 9pt; margin-top: 6px; white-space: pre-wrap; }
.callsheet-document .cs-day-line { font-size: 8pt; font-weight: 700; text-transform: uppercase; white-space: nowrap; }
.callsheet-document .cs-inline-input.cs-day-number { width: 36px; text-align: center; }
.callsheet-document .cs-date { font-size: 11pt; font-weight: 700; }
.callsheet-document .cs-temperature { font-size: 16pt; font-weight: 700; margin-top: 6px; }
.callsheet-document .cs-conditions { display: inline-flex; gap: 4px; align-items: center; font-size: 9pt; }
.callsheet-document .cs-sun { font-size: 8pt; color: #777; }
.callsheet-document .cs-key-times { border-top: 0.5pt solid #ddd; margin: 8px 0 0; padding-top: 4px; font-size: 9pt; }
.callsheet-document .cs-key-time-row { display: flex; justify-content: space-between; gap: 8px; }
.callsheet-document .cs-key-time-label { color: #777; }
.callsheet-document .cs-key-time-value { margin: 0; }
.callsheet-document .cs-table { width: 100%; border-collapse: collapse; font-size: 9pt; }
.callsheet-document .cs-table th { font-size: 7.5pt; font-weight: 700; text-transform: uppercase; letter-spacing: .06em; padding: 4pt 6pt;
  border-bottom: 1pt solid #1a1a1a; background: #fafafa; text-align: left; }
.callsheet-document .cs-table td { padding: 4pt 6pt; border-bottom: 0.5pt solid #eee; vertical-align: top; }
.callsheet-document .cs-inline-input { border: 0; border-bottom: 1px solid transparent; background: transparent; font: inherit; color: inherit;
  padding: 0; width: 100%; outline: none; resize: none; }
.callsheet-document .cs-inline-input:hover { border-bottom-color: #ddd; }
.callsheet-document .cs-inline-input:focus { border-bottom-color: var(--accent, #2563eb); }
.callsheet-document .cs-inline-input::placeholder { color: #bbb; font-style: italic; }
.callsheet-document .cs-time-button { border: 0; background: none; font: inherit; color: inherit; padding: 0; cursor: text; font-variant-numeric: tabular-nums; }
.callsheet-document .cs-row-delete { border: 0; background: none; color: #999; cursor: pointer; opacity: 0; }
.callsheet-document tr:hover .cs-row-delete, .callsheet-document .cs-row-delete:focus-visible { opacity: 1; }
.callsheet-document .cs-col-actions { width: 28px; }
.callsheet-document .cs-add-row, .callsheet-document .cs-add-people { margin-top: 8px; display: inline-flex; align-items: center; gap: 4px; font: inherit;
  font-size: 9pt; color: #555; background: none; border: 1px dashed #ccc; border-radius: 6px; padding: 3px 10px; cursor: pointer; }
.callsheet-document .cs-empty { color: #999; font-style: italic; font-size: 9pt; margin: 0; }
.callsheet-document .cs-editor-note { font-size: 8pt; color: #888; margin: 6px 0 0; }
.callsheet-document .cs-schedule-table .cs-col-startTime, .callsheet-document .cs-schedule-table .cs-col-scene { width: 60pt; }
.callsheet-document .cs-schedule-table .cs-col-dayNight { width: 36pt; font-weight: 600; font-size: 8pt; }
.callsheet-document .cs-schedule-table .cs-col-cast { width: 60pt; }
.callsheet-document .cs-schedule-table .cs-col-location { width: 100pt; }
.callsheet-document .cs-schedule-table .cs-col-duration { width: 56pt; text-align: right; }
.callsheet-document .cs-scene-label { font-size: 8pt; color: #888; text-transform: uppercase; }
.callsheet-document .cs-scene-number { font-size: 9.5pt; font-weight: 700; }
.callsheet-document .cs-shot-tag { font-size: 7.5pt; text-transform: uppercase; background: #f0f0f0; border-radius: 3px; padding: 0 4px; }
.callsheet-document .cs-break-row td { background: #f7f7f5; color: #777; font-style: italic; }
.callsheet-document .cs-split-note { font-size: 8pt; font-style: italic; color: #9a6b00; }
.callsheet-document .cs-row-description { font-size: 8.5pt; color: #666; }
.callsheet-document .cs-total-row td { font-weight: 700; background: #fafafa; border-top: 1pt solid #1a1a1a; }
.callsheet-document .cs-est-wrap { font-size: 8.5pt; font-weight: 600; text-align: right; margin: 4px 0 0; }
.callsheet-document .cs-cast-table .cs-col-id { width: 28pt; }
.callsheet-document .cs-cast-table .cs-col-status { width: 50pt; font-size: 8pt; text-transform: uppercase; }
.callsheet-document .cs-cast-table .cs-col-pickup, .callsheet-document .cs-cast-table .cs-col-call, .callsheet-document .cs-cast-table .cs-col-hmu,
.callsheet-document .cs-cast-table .cs-col-onSet, .callsheet-document .cs-cast-table .cs-col-wrap { width: 60pt; }
.callsheet-document .cs-status-button { border: 0; background: none; font: inherit; cursor: pointer; padding: 0; }
.callsheet-document .cs-crew-columns { display: grid; grid-template-columns: 1fr 1fr; gap: 12pt; align-items: start; }
.callsheet-document .cs-department-row td { background: #2a2f3a; color: #fff; font-size: 8pt; text-transform: uppercase; font-weight: 700; letter-spacing: .06em; }
.callsheet-document .cs-crew-table .cs-col-call { width: 50pt; text-align: right; }
.callsheet-document .cs-crew-role { font-size: 8pt; color: #888; }
.callsheet-document .cs-crew-contact { font-size: 7.5pt; color: #666; }
.callsheet-document .cs-locations-table .cs-col-number { width: 24pt; text-align: center; }
.callsheet-document .cs-location-mark { display: inline-flex; width: 14pt; height: 14pt; border-radius: 50%; background: #1a1a1a; color: #fff;
  align-items: center; justify-content: center; font-size: 7pt; margin-right: 4px; }
.callsheet-document .cs-location-name { font-weight: 700; color: #1a4ea0; }
.callsheet-document .cs-location-address { font-size: 8.5pt; }
.callsheet-document .cs-location-notes { font-size: 8pt; font-style: italic; }
.callsheet-document .cs-col-department { width: 110pt; }
.callsheet-document td.cs-col-department { font-weight: 700; font-size: 8pt; text-transform: uppercase; }
.callsheet-document .cs-notes-text, .callsheet-document .cs-custom-text, .callsheet-document .cs-footer-text, .callsheet-document .cs-safety-notes { white-space: pre-wrap; }
.callsheet-document .cs-col-channel { width: 80pt; font-weight: 700; }
.callsheet-document .cs-qr { text-align: center; }
.callsheet-document .cs-qr-image, .callsheet-document .cs-qr-placeholder { width: 96pt; height: 96pt; margin: 0 auto; display: block; }
.callsheet-document .cs-qr-placeholder { display: flex; align-items: center; justify-content: center; border: 1px dashed #ccc; color: #999; font-size: 8pt; }
.callsheet-document .cs-image img { max-width: 100%; display: block; }
.callsheet-document .cs-image-caption { font-size: 8pt; font-style: italic; color: #777; }
.callsheet-document .cs-divider { border: 0; border-top-color: #ccc; margin: 3pt 0; }
.callsheet-document .cs-footer-rule { border: 0; border-top: 0.5pt solid #ddd; margin: 0 0 6px; }
.callsheet-document .cs-production-grid { display: grid; grid-template-columns: 1fr 1fr; gap: 6px 16px; }
.callsheet-document .cs-production-label { font-size: 7.5pt; text-transform: uppercase; color: #888; }
.callsheet-document .cs-production-name { font-weight: 700; }
.callsheet-document .cs-production-contact { font-size: 8pt; color: #666; }
.callsheet-document .cs-weather-temperature { font-size: 15pt; font-weight: 700; }
.callsheet-document .cs-weather-detail { font-size: 8pt; color: #777; }
@media (max-width: 767px) {
  .callsheet-document[data-render-mode="editor"] { max-width: none; padding: 20px 14px; border-radius: 0; }
  .callsheet-document[data-render-mode="editor"] .cs-masthead, .callsheet-document[data-render-mode="editor"] .cs-crew-columns,
  .callsheet-document[data-render-mode="editor"] .cs-production-grid { grid-template-columns: 1fr; }
  .callsheet-document[data-render-mode="editor"] .cs-masthead > * { text-align: left; border-left: 0; padding-left: 0; margin-left: 0; }
  .callsheet-document[data-render-mode="editor"] .cs-block-body { overflow-x: auto; }
}
`;
