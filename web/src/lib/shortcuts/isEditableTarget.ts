// Whether a key press lands where the user is typing: form fields, editable content and the
// rich-text editors' roots.
const EDITABLE_ANCESTORS = '[contenteditable="true"], .ProseMirror, .tiptap';

export function isEditableTarget(target: EventTarget | null): boolean {
  if (!(target instanceof Element)) return false;
  const tag = target.tagName;
  if (tag === "INPUT" || tag === "TEXTAREA" || tag === "SELECT") return true;
  if (target instanceof HTMLElement && target.isContentEditable) return true;
  return target.closest(EDITABLE_ANCESTORS) !== null;
}
