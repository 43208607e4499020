// A collaborator's caret in the page: a bar in their colour with their name on it, as text. The
// user's own carets from other tabs stay in the page but hidden, so one person never sees
// themselves as a collaborator.
export interface CaretUser {
  id?: unknown;
  name?: unknown;
  color?: unknown;
}

export function renderCollaboratorCaret(peer: CaretUser, ownUserId: string): HTMLElement {
  const color = typeof peer.color === "string" ? peer.color : "";
  const caret = document.createElement("span");
  caret.classList.add("collaboration-carets__caret");
  caret.style.borderColor = color;
  const label = document.createElement("div");
  label.classList.add("collaboration-carets__label");
  label.style.backgroundColor = color;
  label.append(document.createTextNode(typeof peer.name === "string" ? peer.name : ""));
  caret.append(label);
  if (peer.id === ownUserId) caret.hidden = true;
  return caret;
}
