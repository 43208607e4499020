// The stylesheet of a printed rich document: fixed colours for paper, no theme. Page size,
// margins and the running header are the PDF service's.
export const DOCUMENT_PRINT_STYLESHEET = `
*{box-sizing:border-box}
html,body{margin:0;padding:0;background:#ffffff;color:#1a1a1a}
body{font-family:"PP Neue Montreal",system-ui,-apple-system,"Segoe UI",Roboto,sans-serif;font-size:11pt;line-height:1.55}
h1,h2,h3,h4,h5,h6{font-weight:600;break-after:avoid}
h1{font-size:18pt;margin:18pt 0 8pt}h2{font-size:15pt;margin:16pt 0 6pt}h3{font-size:13pt;margin:14pt 0 6pt}
h4,h5,h6{font-size:11pt;margin:10pt 0 4pt}
p{margin:0 0 6pt}
ul,ol{margin:0 0 8pt;padding-left:1.5em}li{margin:2pt 0}
a{color:#0b5d75;text-decoration:underline}
blockquote{border-left:3px solid #d4d4d4;padding-left:12pt;margin:8pt 0;color:#4b4b4b}
pre,code{font-family:"JetBrains Mono",ui-monospace,Menlo,Consolas,monospace;font-size:9pt}
pre{background:#f5f5f5;border:1px solid #e5e5e5;border-radius:4px;padding:8pt 10pt;break-inside:avoid;overflow:hidden;white-space:pre-wrap}
:not(pre)>code{background:#f3f3f3;border:1px solid #e6e6e6;border-radius:3px;padding:0.05em 0.3em}
table{break-inside:avoid;border-collapse:collapse;width:100%;margin:8pt 0;font-size:10pt}
th,td{border:1px solid #d4d4d4;padding:5pt 7pt;vertical-align:top;text-align:left}
th{background:#f6f6f6;font-weight:600}
hr{border:none;border-top:1px solid #d4d4d4;margin:10pt 0}
img{max-width:100%;height:auto}
.rk-callout{display:flex;gap:8pt;border-left:3px solid;padding:8pt 12pt;margin:10pt 0;break-inside:avoid;border-radius:2pt}
.rk-callout--info{border-color:#2563eb;background:#eff6ff}.rk-callout--warning{border-color:#d97706;background:#fffbeb}
.rk-callout--success{border-color:#047857;background:#ecfdf5}.rk-callout--note{border-color:#6b7280;background:#f9fafb}
.rk-callout__icon{flex-shrink:0;font-weight:700;font-family:serif}.rk-callout__content{flex:1;min-width:0}
.rk-math{text-align:center;margin:10pt 0;break-inside:avoid;overflow-x:hidden}
.rk-image{margin:12pt auto;break-inside:avoid;text-align:center}.rk-image img{display:block;margin:0 auto;max-width:100%}
.rk-image__caption{font-size:9pt;color:#6b7280;margin-top:4pt;text-align:center}
.rk-image__missing{display:inline-block;border:1px dashed #d4d4d4;color:#6b7280;padding:12pt 18pt;font-size:9pt}
.rk-embed{display:flex;gap:8pt;align-items:center;border:1px solid #d4d4d4;border-radius:4pt;padding:8pt 10pt;margin:10pt 0;break-inside:avoid}
.rk-embed__favicon{width:14pt;height:14pt;flex-shrink:0}.rk-embed__body{flex:1;min-width:0}
.rk-embed__title{display:block;font-weight:500;margin:0 0 2pt;color:#1a1a1a;text-decoration:none}
.rk-embed__url{font-size:9pt;color:#6b7280;margin:0;word-break:break-all}
.rk-file__kind{flex-shrink:0;font-size:8pt;letter-spacing:0.06em;text-transform:uppercase;color:#6b7280;border:1px solid #d4d4d4;border-radius:3pt;padding:1pt 4pt}
.rk-file .rk-image__caption{text-align:left;margin:2pt 0 0}
.rk-nested{margin-left:18pt}
.rk-checklist{list-style:none;padding-left:0;margin:6pt 0}
.rk-checklist__item{display:flex;flex-wrap:wrap;gap:6pt;align-items:baseline;margin:2pt 0}
.rk-checklist__item>.rk-nested{flex-basis:100%}
.rk-checklist__mark{font-family:serif;font-weight:bold}
.rk-toggle{margin:4pt 0}.rk-toggle>:not(:first-child){margin-left:18pt}
.rk-toggle__chevron{display:inline-block;margin-right:4pt;color:#6b7280}
`;
