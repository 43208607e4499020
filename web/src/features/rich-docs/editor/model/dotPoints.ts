// Dot points in exports: a bullet at the start of every line whose first text carries the
// bulletedLines style, however many styled runs the line is cut into. Lines begin at the start of
// the inline content, after a newline inside a text and after a hard break.

export const DOT_POINT = "•\u00a0";

export interface LineSegment {
  text: string;
  /** Starts a new line (a newline came before it inside the same text). */
  breakBefore: boolean;
  bullet: boolean;
}

/** Where the reading of one block's inline content stands: at the start of a line or not. */
export interface LineCursor {
  atLineStart: boolean;
}

export const newLineCursor = (): LineCursor => ({ atLineStart: true });

/** The lines of one text run, each saying whether it gets a bullet; moves the cursor past them. */
export function dotPointSegments(text: string, bulleted: boolean, cursor: LineCursor): LineSegment[] {
  return text.split("\n").map((line, index) => {
    if (index > 0) cursor.atLineStart = true;
    const bullet = bulleted && cursor.atLineStart && line.trim() !== "";
    if (line.trim() !== "") cursor.atLineStart = false;
    return { text: line, breakBefore: index > 0, bullet };
  });
}
