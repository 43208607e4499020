// A block as the PDF prints it. Inline notes are drawn on screen only, so a line holding one can
// wrap on screen and not on paper: such a block is measured as a copy without its notes, laid
// out out of sight at the text column's width, inside the page so that its styles apply.
const INLINE_NOTE = ".inline-note";

export function measureAsPrinted<T>(element: Element, measure: (printed: Element) => T): T {
  const column = element.parentElement;
  const page = column?.parentElement;
  if (!column || !page || !element.querySelector(INLINE_NOTE)) return measure(element);
  const copy = element.cloneNode(true) as Element;
  for (const note of Array.from(copy.querySelectorAll(INLINE_NOTE))) note.remove();
  const frame = element.ownerDocument.createElement("div");
  frame.setAttribute("aria-hidden", "true");
  Object.assign(frame.style, {
    position: "absolute",
    visibility: "hidden",
    pointerEvents: "none",
    left: "0",
    top: "0",
    width: getComputedStyle(column).width,
  });
  frame.append(copy);
  page.append(frame);
  try {
    return measure(copy);
  } finally {
    frame.remove();
  }
}
