// Which changes inside the page may move its page breaks: the editor's own widgets (block tools,
// carets, page bands and folds, scene numbers, hints) come and go with the selection and the
// decorations and never do; added or removed blocks do at once; edited text does once typing
// pauses.
const OWN_WIDGET_CLASSES = [
  "block-type-indicator",
  "block-drag-handle",
  "collaboration-carets__caret",
  "collaboration-carets__selection",
  "screenplay-page-fold",
  "screenplay-page-band",
  "scene-number-gutter",
  "script-select-hint",
  "ProseMirror-widget",
  "ProseMirror-selectednode",
  "ProseMirror-gapcursor",
];

const OWN_WIDGET = [...OWN_WIDGET_CLASSES.map((name) => `.${name}`), '[contenteditable="false"]', ".block-tool-icon"].join(", ");

// The editor's root is not editable either while the script is locked; it is never a widget.
function isOwnWidget(node: Node): boolean {
  return node instanceof Element && !node.classList.contains("ProseMirror") && node.matches(OWN_WIDGET);
}

// Icons and labels drawn into a widget after it was placed.
function insideOwnWidget(node: Node): boolean {
  for (let element = node instanceof Element ? node : node.parentElement; element; element = element.parentElement) {
    if (element.classList.contains("ProseMirror")) return false;
    if (isOwnWidget(element)) return true;
  }
  return false;
}

export type PageChange = "none" | "structure" | "text";

export function classifyMutations(records: readonly MutationRecord[]): PageChange {
  let change: PageChange = "none";
  for (const record of records) {
    if (insideOwnWidget(record.target)) continue;
    if (record.type === "characterData") {
      change = "text";
      continue;
    }
    if (record.type !== "childList") continue;
    const nodes = [...Array.from(record.addedNodes), ...Array.from(record.removedNodes)];
    if (nodes.every(isOwnWidget)) continue;
    if (nodes.every((node) => node.nodeType === Node.TEXT_NODE || node.nodeName === "BR")) change = "text";
    else return "structure";
  }
  return change;
}
