// The printed call sheet's only stylesheet: the exported document carries this and no other, so
// the sheet on paper never changes with the screen's look. It has no page rule of its own (the
// exporter writes one), and spaces siblings with margins: the printing engine ignores flex gaps.
export const CALLSHEET_PRINT_STYLESHEET = `
:root { --cs-clay: #c56f43; --cs-clay-deep: #8d4a27; --cs-band-bg: #f4f1eb; --cs-ink: #1a1916; --cs-value: #54504a; --cs-mute: #7a746b;
  --cs-faint: #a89e90; --cs-rule: #e4dfd5; --cs-rule-firm: #d2ccc0; --cs-row-rule: #edeae3;
  --cs-mono: "PP Neue Montreal Mono", ui-monospace, "SF Mono", Menlo, Consolas, "Courier New", monospace;
  --cs-sans: "PP Neue Montreal", Inter, "Helvetica Neue", Helvetica, Arial, sans-serif; }
*, *::before, *::after { box-sizing: border-box; }
body { margin: 0; font-family: var(--cs-sans); font-size: 9.5pt; line-height: 1.4; color: var(--cs-ink); background: #fff; }
.callsheet-document { width: 100%; }
.page-wrapper, .page { width: 100%; margin: 0; padding: 0; box-shadow: none; border-radius: 0; height: auto; overflow: visible; }
.page-wrapper { break-after: page; page-break-after: always; }
.page-wrapper:last-child { break-after: auto; page-break-after: auto; }
.cs-empty-page { display: none; }
.page-body > * { margin: 0 0 13pt; break-inside: avoid; page-break-inside: avoid; }
.cs-block-header, .cs-masthead { break-after: avoid; page-break-after: avoid; }
.cs-section-header { display: flex; align-items: center; margin: 0 0 7pt; padding: 5pt 11pt 5pt 14pt; background: var(--cs-band-bg);
  border-left: 3pt solid var(--cs-clay); border-radius: 0 3pt 3pt 0; break-after: avoid; page-break-after: avoid; }
.cs-section-icon, .cs-settings-button, .cs-hidden-tag, .cs-live-badge, .cs-editor-note, .cs-col-actions, .cs-row-delete, .cs-add-row,
.cs-add-people, .cs-image-empty, .cs-qr-placeholder, .cs-location-mark, .cs-footer-rule { display: none !important; }
.cs-section-title { margin: 0; font-size: 12pt; font-weight: 700; color: var(--cs-ink); }
.cs-section-right { margin-left: auto; }
.cs-section-right > * + * { margin-left: 7pt; }
.cs-section-meta { font-size: 8.5pt; font-weight: 500; color: var(--cs-mute); }
.cs-empty { color: var(--cs-faint); font-style: italic; font-size: 9pt; margin: 0; }
.cs-masthead { display: table; table-layout: fixed; width: 100%; padding-bottom: 8pt; border-bottom: 1pt solid #ddd; margin-bottom: 14pt; }
.cs-masthead > div { display: table-cell; vertical-align: top; }
.cs-masthead-left { width: 31.25%; padding-right: 24pt; height: 90pt; }
.cs-masthead-centre { width: 37.5%; padding: 0 24pt; text-align: center; border-left: 0.5pt solid #eee; border-right: 0.5pt solid #eee; }
.cs-masthead-right { width: 31.25%; padding-left: 24pt; text-align: right; }
.cs-logo { max-height: 36pt; max-width: 120pt; display: block; margin-bottom: 6pt; }
.cs-company-name { font-weight: 700; }
.cs-company-line { color: var(--cs-value); font-size: 8.5pt; }
.cs-key-staff { margin-top: 8pt; font-size: 8.5pt; }
.cs-key-row { display: flex; }
.cs-key-label { min-width: 48pt; margin-right: 8pt; color: var(--cs-mute); }
.cs-title { font-size: 18pt; font-weight: 700; margin: 0; overflow-wrap: anywhere; word-break: break-word; }
.cs-general-call-label { margin-top: 8pt; font-family: var(--cs-mono); font-size: 7pt; text-transform: uppercase; letter-spacing: .08em; color: var(--cs-mute); }
.cs-general-call-time { display: block; font-size: 32pt; font-weight: 800; line-height: 1.1; font-variant-numeric: tabular-nums; }
.cs-announcements { margin: 6pt 0 0; font-size: 8.5pt; white-space: pre-wrap; color: var(--cs-value); }
.cs-day-line { font-size: 8pt; font-weight: 700; text-transform: uppercase; }
.cs-date { font-size: 11pt; font-weight: 700; }
.cs-temperature { margin-top: 6pt; font-size: 16pt; font-weight: 700; }
.cs-conditions, .cs-sun { font-size: 8pt; color: var(--cs-mute); }
.cs-key-times { margin-top: 8pt; border-top: 0.5pt solid var(--cs-rule); padding-top: 4pt; font-size: 8.5pt; }
.cs-key-time-row { display: flex; justify-content: space-between; }
.cs-key-time-label { min-width: 48pt; margin-right: 8pt; color: var(--cs-mute); }
.cs-key-time-value { font-family: var(--cs-mono); font-variant-numeric: tabular-nums; }
.cs-print-event { display: flex; align-items: center; margin: 4pt 0; padding: 5pt 11pt; border-radius: 6pt; background: var(--cs-band-bg); break-inside: avoid; }
.cs-print-event-time { font-family: var(--cs-mono); font-size: 8pt; min-width: 42pt; }
.cs-print-event-dot { width: 5pt; height: 5pt; border-radius: 50%; background: var(--cs-clay); margin: 0 11pt; flex: none; }
.cs-print-event-label { font-size: 9pt; font-weight: 700; text-transform: uppercase; }
.cs-print-event-description { margin-left: 7pt; font-size: 8pt; color: var(--cs-mute); }
.cs-print-event-duration { margin-left: auto; font-family: var(--cs-mono); font-size: 8pt; }
.cs-print-scene { display: flex; align-items: center; padding: 7pt 9pt; border-bottom: 0.75pt solid var(--cs-row-rule); break-inside: avoid; page-break-inside: avoid; }
.cs-print-scene-left { flex: 1 1 auto; min-width: 0; }
.cs-print-scene-left > * + * { margin-left: 7pt; }
.cs-print-scene-number { font-family: var(--cs-mono); font-size: 8.5pt; font-weight: 700; color: var(--cs-clay-deep); }
.cs-print-scene-name { font-size: 11pt; font-weight: 700; word-break: break-all; }
.cs-print-scene-shots, .cs-print-scene-note { font-size: 8.5pt; color: var(--cs-mute); }
.cs-print-scene-right { display: flex; align-items: center; flex: 0 1 auto; white-space: nowrap; margin-left: 7pt; }
.cs-print-scene-right > * + * { margin-left: 7pt; }
.cs-print-scene-location { flex: 0 1 auto; min-width: 0; white-space: normal; word-break: break-word; font-size: 8.5pt; color: var(--cs-value); }
.cs-print-scene-range { flex: none; width: 74pt; text-align: right; white-space: nowrap; font-family: var(--cs-mono); font-size: 8.5pt; }
.cs-print-schedule-12h .cs-print-scene-range { width: 104pt; }
.cs-print-scene-duration { flex: none; width: 38pt; text-align: right; white-space: normal; font-family: var(--cs-mono); font-size: 8.5pt; }
.cs-print-wrap { text-align: right; font-size: 8.5pt; margin-top: 6pt; }
.cs-print-wrap-key { font-family: var(--cs-mono); font-size: 7.5pt; text-transform: uppercase; color: var(--cs-mute); }
.cs-pill { display: inline-flex; align-items: center; flex: none; border: 0.75pt solid #d9d2c6; border-radius: 999pt; padding: 1.5pt 7pt;
  font-size: 7.5pt; font-weight: 600; background: #eeeae2; color: var(--cs-value); }
.cs-pill-dot { width: 4.5pt; height: 4.5pt; border-radius: 50%; margin-right: 4pt; background: #9a9285; }
.cs-pill-int { background: #f3e5ff; border-color: #d7a6fa; color: #612584; } .cs-pill-int .cs-pill-dot { background: #8f4fb9; }
.cs-pill-ext { background: #bbfcde; border-color: #62d7a9; color: #00563c; } .cs-pill-ext .cs-pill-dot { background: #009e72; }
.cs-pill-tod-day, .cs-pill-tod-morning, .cs-pill-tod-afternoon { background: #d4f0ff; border-color: #58ccff; color: #004f6a; }
.cs-pill-tod-day .cs-pill-dot, .cs-pill-tod-morning .cs-pill-dot, .cs-pill-tod-afternoon .cs-pill-dot { background: #007ca5; }
.cs-pill-tod-dawn { background: #ffe4df; border-color: #ffa191; color: #880f06; } .cs-pill-tod-dawn .cs-pill-dot { background: #c03f30; }
.cs-pill-tod-dusk, .cs-pill-tod-evening { background: #ffe9cc; border-color: #ffc97a; color: #7a4a00; }
.cs-pill-tod-dusk .cs-pill-dot, .cs-pill-tod-evening .cs-pill-dot { background: #c2780c; }
.cs-pill-tod-night { background: #e2e3ff; border-color: #b3b5ff; color: #2d2a78; } .cs-pill-tod-night .cs-pill-dot { background: #5145cd; }
.cs-table { width: 100%; border-collapse: collapse; table-layout: auto; font-size: 9pt; }
.cs-table th { text-align: left; font-family: var(--cs-mono); font-weight: 400; font-size: 7.5pt; text-transform: uppercase; letter-spacing: .08em;
  padding: 4pt 6pt; border-bottom: 0.75pt solid var(--cs-rule-firm); color: var(--cs-mute); background: none; }
.cs-table td { padding: 5pt 6pt; border-bottom: 0.75pt solid var(--cs-row-rule); vertical-align: top; color: var(--cs-value); word-break: break-word; overflow-wrap: anywhere; }
.cs-table tr { break-inside: avoid; page-break-inside: avoid; }
.cs-time, .cs-col-call, .cs-col-pickup, .cs-col-hmu, .cs-col-onSet, .cs-col-wrap, .cs-col-time { font-variant-numeric: tabular-nums; white-space: nowrap; }
.cs-cast-table .cs-col-id { width: 26pt; color: var(--cs-mute); }
.cs-cast-table td.cs-col-status { color: var(--cs-mute); font-size: 8pt; }
.cs-cast-name, .cs-crew-name { font-weight: 600; color: var(--cs-ink); }
.cs-department-row td { background: var(--cs-band-bg); color: var(--cs-clay-deep); font-weight: 700; font-size: 8pt; text-transform: uppercase; }
.cs-crew-print td.cs-col-name { font-weight: 600; color: var(--cs-ink); }
.cs-crew-print td.cs-col-phone, .cs-crew-print td.cs-col-email { color: var(--cs-mute); font-size: 8.5pt; }
.cs-locations-table .cs-col-number { width: 22pt; }
.cs-location-name { font-weight: 700; color: var(--cs-ink); }
.cs-location-address { font-size: 8.5pt; }
.cs-location-notes { color: var(--cs-mute); font-size: 8pt; font-style: italic; }
.cs-notes-table .cs-col-department { width: 96pt; }
.cs-notes-table td.cs-col-department { font-weight: 700; font-size: 8pt; text-transform: uppercase; color: var(--cs-clay-deep); }
.cs-notes-text, .cs-custom-text, .cs-safety-notes { white-space: pre-wrap; }
.cs-production-grid { display: grid; grid-template-columns: 1fr 1fr; gap: 6pt 16pt; }
.cs-production-label { font-family: var(--cs-mono); font-size: 7pt; text-transform: uppercase; color: var(--cs-mute); }
.cs-production-name { font-weight: 700; }
.cs-production-contact { font-size: 8pt; color: var(--cs-mute); }
.cs-weather-temperature { font-size: 15pt; font-weight: 700; }
.cs-weather-conditions, .cs-weather-detail { font-size: 8pt; color: var(--cs-mute); }
.cs-safety { font-size: 9pt; }
.cs-footer-text { font-size: 9pt; line-height: 1.5; white-space: pre-wrap; }
.cs-footer-row { display: flex; align-items: flex-start; margin: 0 0 13pt; break-inside: auto; page-break-inside: auto; }
.cs-footer-col-loc { flex: 1 1 0; min-width: 0; }
.cs-footer-col-notes { flex: 1.45 1 0; min-width: 0; margin-left: 16pt; }
.cs-footer-row .cs-section, .cs-footer-row .cs-footer { margin-bottom: 0; }
.cs-image img { max-width: 100%; display: block; }
.cs-image-caption { font-size: 8pt; font-style: italic; color: var(--cs-mute); margin: 3pt 0 0; }
.cs-qr { text-align: center; }
.cs-qr-image { width: 90pt; height: 90pt; display: block; margin: 0 auto; }
.cs-qr-label { font-size: 8pt; text-align: center; }
.cs-divider { border: 0; border-top-color: var(--cs-rule); margin: 3pt 0; }
h1, h3, p, figure { margin: 0; }
/* A picture the service could not inline (a private or unreadable address) prints nothing. */
img[src=""], img:not([src]) { display: none; }
`;
