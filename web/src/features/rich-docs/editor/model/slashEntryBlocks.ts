// The block each text-block entry of the slash menu creates, to mark the entry of the block the
// cursor is already in. Entries that insert something else (tables, media, our own blocks other
// than the callout and the toggle) never match a text block and are left out.
interface CreatedBlock {
  type: string;
  props?: Record<string, unknown>;
}

const CREATES: Record<string, CreatedBlock> = {
  paragraph: { type: "paragraph" },
  quote: { type: "quote" },
  toggle_list: { type: "toggleListItem" },
  "reelmark:toggle": { type: "toggleListItem" },
  bullet_list: { type: "bulletListItem" },
  numbered_list: { type: "numberedListItem" },
  check_list: { type: "checkListItem" },
  code_block: { type: "codeBlock" },
  "reelmark:callout": { type: "callout" },
  heading: { type: "heading", props: { level: 1, isToggleable: false } },
  heading_2: { type: "heading", props: { level: 2, isToggleable: false } },
  heading_3: { type: "heading", props: { level: 3, isToggleable: false } },
  heading_4: { type: "heading", props: { level: 4, isToggleable: false } },
  heading_5: { type: "heading", props: { level: 5, isToggleable: false } },
  heading_6: { type: "heading", props: { level: 6, isToggleable: false } },
  toggle_heading: { type: "heading", props: { level: 1, isToggleable: true } },
  toggle_heading_2: { type: "heading", props: { level: 2, isToggleable: true } },
  toggle_heading_3: { type: "heading", props: { level: 3, isToggleable: true } },
};

/** Whether the entry would create a block like this one (same type, same props it names). */
export function createsBlockLike(key: string, block: { type: string; props?: Record<string, unknown> }): boolean {
  const created = CREATES[key];
  if (!created || created.type !== block.type) return false;
  return Object.entries(created.props ?? {}).every(([name, value]) => (block.props?.[name] ?? false) === value);
}
