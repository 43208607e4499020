// A PDF page's positioned text items back into lines of text: the reader gives words and runs
// with their positions, not lines, and a page may draw the same run twice (bold by overprinting).

export interface PdfTextItem {
  str: string;
  /** The text matrix; [4] and [5] are the run's x and y (y grows upwards). */
  transform: readonly number[];
  width: number;
}

// Runs whose baselines lie within about a unit of each other belong to one line.
function lineKey(y: number): number {
  return Math.round(y / 2) * 2;
}

// A gap wider than this between one run's end and the next run's start is a blank.
const WORD_GAP = 3;

export function pdfPageText(items: readonly PdfTextItem[]): string {
  const seen = new Set<string>();
  const lines = new Map<number, PdfTextItem[]>();
  for (const item of items) {
    const x = item.transform[4] ?? 0;
    const y = item.transform[5] ?? 0;
    const identity = `${Math.round(x)}|${Math.round(y)}|${item.str}`;
    if (seen.has(identity)) continue;
    seen.add(identity);
    const key = lineKey(y);
    const line = lines.get(key);
    if (line) line.push(item);
    else lines.set(key, [item]);
  }
  return [...lines.entries()]
    .sort(([a], [b]) => b - a)
    .map(([, line]) => {
      const sorted = [...line].sort((a, b) => (a.transform[4] ?? 0) - (b.transform[4] ?? 0));
      let text = "";
      let end: number | null = null;
      for (const item of sorted) {
        const x = item.transform[4] ?? 0;
        if (end !== null && x - end > WORD_GAP) text += " ";
        text += item.str;
        end = x + item.width;
      }
      return text.trim();
    })
    .filter((line) => line !== "")
    .join("\n");
}
