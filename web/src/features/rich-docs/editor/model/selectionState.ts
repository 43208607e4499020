// What the selection toolbar reads from the selection: whether a style is on, off or mixed over
// the selected text, which block type the selected blocks share, and how a typed link address is
// stored.

export type ToggleState = "active" | "inactive" | "mixed";

/** A boolean style over the text pieces of the selection; with none, the style set for typing. */
export function booleanStyleState(pieces: readonly boolean[], forTyping: boolean): ToggleState {
  if (pieces.length === 0) return forTyping ? "active" : "inactive";
  const on = pieces.filter(Boolean).length;
  return on === pieces.length ? "active" : on === 0 ? "inactive" : "mixed";
}

export interface BlockTypeItem {
  id: string;
  label: string;
  type: string;
  props?: Record<string, unknown>;
}

const heading = (level: number, toggle: boolean): BlockTypeItem => ({
  id: `${toggle ? "toggle-" : ""}heading-${level}`,
  label: `${toggle ? "Toggle " : ""}Heading ${level}`,
  type: "heading",
  props: { level, isToggleable: toggle },
});

/** The block-type menu: the first ten are its main items, the rest come under "More block types". */
export const BLOCK_TYPE_ITEMS: readonly BlockTypeItem[] = [
  { id: "paragraph", label: "Paragraph", type: "paragraph" },
  heading(1, false),
  heading(2, false),
  heading(3, false),
  heading(4, false),
  { id: "quote", label: "Quote", type: "quote" },
  { id: "toggle-list", label: "Toggle List", type: "toggleListItem" },
  { id: "bullet-list", label: "Bullet List", type: "bulletListItem" },
  { id: "numbered-list", label: "Numbered List", type: "numberedListItem" },
  { id: "check-list", label: "Check List", type: "checkListItem" },
  heading(5, false),
  heading(6, false),
  heading(1, true),
  heading(2, true),
  heading(3, true),
];
export const MAIN_BLOCK_TYPE_COUNT = 10;

interface BlockLike {
  type: string;
  props?: Record<string, unknown>;
}

export const blockMatches = (block: BlockLike, item: BlockTypeItem) =>
  block.type === item.type && Object.entries(item.props ?? {}).every(([name, value]) => (block.props?.[name] ?? false) === value);

/**
 * The block-type control over the selected blocks: hidden (null) when some block matches no
 * item, else the shared item, or "mixed" when the blocks differ.
 */
export function blockTypeState(blocks: readonly BlockLike[]): BlockTypeItem | "mixed" | null {
  let shared: BlockTypeItem | undefined;
  for (const block of blocks) {
    const item = BLOCK_TYPE_ITEMS.find((candidate) => blockMatches(block, candidate));
    if (!item) return null;
    if (shared && shared !== item) return "mixed";
    shared = item;
  }
  return shared ?? null;
}

const KEPT_SCHEMES = /^(?:https?|ftps?|mailto|tel|callto|sms|cid|xmpp):/i;

/** A typed link address as stored: kept with a known scheme, else given "https://". */
export function normalizeLinkUrl(text: string): string {
  const trimmed = text.trim();
  if (trimmed === "") return "";
  return KEPT_SCHEMES.test(trimmed) ? trimmed : `https://${trimmed}`;
}
