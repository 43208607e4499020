// A rich document as a Word file, written in the page with the DOCX library (loaded only when an
// export starts) and downloaded.
import { downloadBlob } from "@/lib/desktop/downloadBlob";
import type { DocumentBlock, InlineItem, InlineLink, InlineText } from "../model/documentContent";
import { isTableContent, normaliseCell } from "../model/documentContent";
import { DOT_POINT, dotPointSegments, newLineCursor } from "../model/dotPoints";
import { UNTITLED_DOCUMENT } from "@/features/sharing/model/documentShares";

type Docx = typeof import("docx");
type Child = InstanceType<Docx["Paragraph"]> | InstanceType<Docx["Table"]>;

const HEX6 = /^#([0-9a-fA-F]{6})$/;
export const docxColour = (value: unknown) => (typeof value === "string" ? (HEX6.exec(value.trim())?.[1]?.toUpperCase() ?? null) : null);

export function docxFileName(stem: string): string {
  return `${stem.replace(/[^A-Za-z0-9_-]+/g, "_")}.docx`;
}

interface Inherited {
  colour?: string | null;
  bold?: boolean;
}

function runs(docx: Docx, content: readonly InlineItem[] | undefined, inherited: Inherited = {}) {
  const out: InstanceType<Docx["TextRun"]>[] = [];
  const cursor = newLineCursor();
  const textRuns = (item: InlineText) => {
    const styles = item.styles ?? {};
    const colour = docxColour(styles.textColor) ?? inherited.colour ?? undefined;
    const fill = docxColour(styles.backgroundColor);
    dotPointSegments(item.text ?? "", Boolean(styles.bulletedLines), cursor).forEach((segment) =>
      out.push(
        new docx.TextRun({
          text: segment.bullet ? DOT_POINT + segment.text : segment.text,
          break: segment.breakBefore ? 1 : undefined,
          bold: Boolean(styles.bold) || inherited.bold,
          italics: Boolean(styles.italic),
          underline: styles.underline ? { type: docx.UnderlineType.SINGLE } : undefined,
          strike: Boolean(styles.strike),
          font: styles.code ? "Courier New" : undefined,
          color: colour,
          shading: fill ? { type: docx.ShadingType.CLEAR, color: "auto", fill } : undefined,
        }),
      ),
    );
  };
  for (const item of content ?? []) {
    if (item.type === "text") textRuns(item as InlineText);
    else if (item.type === "link") {
      const link = item as InlineLink;
      (link.content ?? []).forEach(textRuns);
      out.push(new docx.TextRun({ text: ` (${link.href})`, italics: true }));
      cursor.atLineStart = false;
    } else if (item.type === "tableFormula") {
      const props = (item as { props?: Record<string, string> }).props ?? {};
      cursor.atLineStart = false;
      out.push(new docx.TextRun({ text: props.error || props.result || "0", color: inherited.colour ?? undefined, bold: inherited.bold }));
    }
  }
  return out.length ? out : [new docx.TextRun("")];
}

const str = (value: unknown) => (typeof value === "string" ? value : "");

function blockChildren(docx: Docx, blocks: readonly DocumentBlock[], level: number): Child[] {
  const out: Child[] = [];
  let number = 0;
  for (const block of blocks) {
    const props = block.props ?? {};
    const content = Array.isArray(block.content) ? block.content : undefined;
    number = block.type === "numberedListItem" ? number + 1 : 0;
    const para = (options: ConstructorParameters<Docx["Paragraph"]>[0]) => out.push(new docx.Paragraph(options));
    switch (block.type) {
      case "paragraph":
        para({ children: runs(docx, content) });
        break;
      case "heading": {
        const depth = Math.min(3, Math.max(1, Number(props.level) || 1));
        para({
          heading: [docx.HeadingLevel.HEADING_1, docx.HeadingLevel.HEADING_2, docx.HeadingLevel.HEADING_3][depth - 1],
          children: runs(docx, content),
        });
        break;
      }
      case "bulletListItem":
        para({ bullet: { level: Math.min(level, 8) }, children: runs(docx, content) });
        break;
      case "numberedListItem":
        para({ children: [new docx.TextRun(`${number}. `), ...runs(docx, content)] });
        break;
      case "checkListItem":
        para({ children: [new docx.TextRun(props.checked ? "☑ " : "☐ "), ...runs(docx, content)] });
        break;
      case "table":
        if (isTableContent(block.content) && block.content.rows.length) {
          const table = block.content;
          out.push(
            new docx.Table({
              width: { size: 100, type: docx.WidthType.PERCENTAGE },
              rows: table.rows.map(
                (row, r) =>
                  new docx.TableRow({
                    tableHeader: r < (table.headerRows ?? 0),
                    children: row.cells.map((raw, c) => {
                      const cell = normaliseCell(raw);
                      const fill = docxColour(cell.props.backgroundColor);
                      const header = r < (table.headerRows ?? 0) || c < (table.headerCols ?? 0);
                      return new docx.TableCell({
                        columnSpan: (cell.props.colspan ?? 1) > 1 ? cell.props.colspan : undefined,
                        rowSpan: (cell.props.rowspan ?? 1) > 1 ? cell.props.rowspan : undefined,
                        shading: fill ? { type: docx.ShadingType.CLEAR, color: "auto", fill } : undefined,
                        children: [
                          new docx.Paragraph({
                            children: runs(docx, cell.content, { colour: docxColour(cell.props.textColor), bold: header }),
                          }),
                        ],
                      });
                    }),
                  }),
              ),
            }),
          );
        }
        break;
      case "image":
      case "video":
      case "audio":
      case "file":
      case "reelmark-image": {
        const kind = block.type === "reelmark-image" ? "image" : block.type;
        const url = str(props.url);
        const http = /^https?:/i.test(url) ? url : "";
        const name = block.type === "reelmark-image" ? str(props.alt) || str(props.storagePath) : str(props.name) || http || "untitled";
        if (!(url || str(props.name) || str(props.caption) || str(props.storagePath) || str(props.alt))) break;
        const centred = (text: string) =>
          para({ alignment: docx.AlignmentType.CENTER, children: [new docx.TextRun({ text, italics: true })] });
        centred(`[${kind}: ${name}]`);
        if (http && http !== name) centred(http);
        if (str(props.caption)) centred(str(props.caption));
        break;
      }
      case "embed": {
        const text = [str(props.title), str(props.url), str(props.description)].filter(Boolean).join(" ");
        if (str(props.url) || str(props.title)) para({ children: [new docx.TextRun(text)] });
        break;
      }
      case "math":
        if (str(props.latex).trim()) para({ children: [new docx.TextRun({ text: str(props.latex).trim(), font: "Courier New" })] });
        break;
      case "divider":
        para({ thematicBreak: true, children: [] });
        break;
      default:
        if (content) para({ children: runs(docx, content) });
    }
    if (block.children?.length) out.push(...blockChildren(docx, block.children, level + 1));
  }
  return out;
}

export async function buildDocx(blocks: readonly DocumentBlock[], documentTitle: string): Promise<Blob> {
  const docx = await import("docx");
  const document = new docx.Document({
    creator: "Reelmark",
    title: documentTitle || UNTITLED_DOCUMENT,
    description: "Exported from Reelmark",
    sections: [{ children: blockChildren(docx, blocks, 0) }],
  });
  return docx.Packer.toBlob(document);
}

export async function exportDocumentDocx(
  blocks: readonly DocumentBlock[],
  { documentTitle, filenameStem }: { documentTitle: string; filenameStem?: string },
): Promise<{ success: true }> {
  const blob = await buildDocx(blocks, documentTitle);
  downloadBlob(blob, docxFileName(filenameStem || documentTitle || UNTITLED_DOCUMENT));
  return { success: true };
}
