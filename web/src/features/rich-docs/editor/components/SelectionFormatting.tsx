// The selection toolbar's own text controls: the block type menu, the inline styles with their
// mixed state, the block alignment group and the link editor.
import { useComponentsContext, useSelectedBlocks } from "@blocknote/react";
import AlignCenter from "lucide-react/icons/align-center";
import AlignLeft from "lucide-react/icons/align-left";
import AlignRight from "lucide-react/icons/align-right";
import ChevronDown from "lucide-react/icons/chevron-down";
import Link from "lucide-react/icons/link";
import { NodeSelection } from "@tiptap/pm/state";
import { useState, type CSSProperties, type FormEvent, type KeyboardEvent } from "react";

import {
  BLOCK_TYPE_ITEMS,
  MAIN_BLOCK_TYPE_COUNT,
  blockTypeState,
  booleanStyleState,
  normalizeLinkUrl,
  type BlockTypeItem,
  type ToggleState,
} from "../model/selectionState";
import type { DocumentEditor } from "./documentSchema";

type InlineStyle = "bold" | "italic" | "underline" | "strike";

/** Whether each text piece overlapping the selection carries the style. */
function stylePieces(editor: DocumentEditor, style: InlineStyle): boolean[] {
  const { from, to, empty } = editor.prosemirrorState.selection;
  if (empty) return [];
  const pieces: boolean[] = [];
  editor.prosemirrorState.doc.nodesBetween(from, to, (node) => {
    if (node.isText) pieces.push(node.marks.some((mark) => mark.type.name === style));
  });
  return pieces;
}

export function styleState(editor: DocumentEditor, style: InlineStyle): ToggleState {
  return booleanStyleState(stylePieces(editor, style), Boolean(editor.getActiveStyles()[style]));
}

export const hasSelectedText = (editor: DocumentEditor) => {
  const { from, to } = editor.prosemirrorState.selection;
  return editor.prosemirrorState.doc.textBetween(from, to).length > 0;
};

const MIXED = "rk-mixed";

// The menu's own keys: Escape closes it, Home and End go to its first and last item. The menu
// sits inside the toolbar, whose handler would otherwise also act on them (hide the bar, move
// among its buttons).
const MENU_KEYS = new Set(["Escape", "Home", "End"]);
const TRIGGER_CLASS = "rk-block-type";

export function BlockTypeMenu({ editor }: { editor: DocumentEditor }) {
  const Components = useComponentsContext()!;
  const blocks = useSelectedBlocks(editor);
  const state = blockTypeState(blocks);
  if (state === null) return null;
  const label = state === "mixed" ? "Mixed" : state.label;
  const choose = (item: BlockTypeItem) => {
    editor.focus();
    editor.transact(() => {
      for (const block of blocks) editor.updateBlock(block, { type: item.type, props: item.props ?? {} } as never);
    });
  };
  const entry = (item: BlockTypeItem) => (
    <Components.Generic.Menu.Item key={item.id} checked={state !== "mixed" && state.id === item.id} onClick={() => choose(item)}>
      {item.label}
    </Components.Generic.Menu.Item>
  );
  const keepKeysInMenu = (event: KeyboardEvent<HTMLDivElement>) => {
    if (!MENU_KEYS.has(event.key)) return;
    event.stopPropagation();
    // The menu closes without moving the focus; it goes back to the button that opened it.
    if (event.key === "Escape") event.currentTarget.parentElement?.querySelector<HTMLElement>(`.${TRIGGER_CLASS}`)?.focus();
  };
  return (
    <Components.Generic.Menu.Root position="bottom-start">
      <Components.Generic.Menu.Trigger>
        <Components.FormattingToolbar.Button className={TRIGGER_CLASS} label={`Text block type: ${label}`} mainTooltip="Text block type">
          <span aria-hidden className="font-semibold">
            T
          </span>
          <span className="min-w-0 flex-1 truncate text-left">{label}</span>
          <ChevronDown aria-hidden size={14} />
        </Components.FormattingToolbar.Button>
      </Components.Generic.Menu.Trigger>
      {/* The kit's menu takes no key handler of its own; this wrapper around it draws nothing. */}
      <div role="none" style={{ display: "contents" }} onKeyDown={keepKeysInMenu}>
        <Components.Generic.Menu.Dropdown className="rk-block-type-menu">
          {BLOCK_TYPE_ITEMS.slice(0, MAIN_BLOCK_TYPE_COUNT).map(entry)}
          <Components.Generic.Menu.Divider />
          <Components.Generic.Menu.Label>More block types</Components.Generic.Menu.Label>
          {BLOCK_TYPE_ITEMS.slice(MAIN_BLOCK_TYPE_COUNT).map(entry)}
        </Components.Generic.Menu.Dropdown>
      </div>
    </Components.Generic.Menu.Root>
  );
}

const STYLES: { style: InlineStyle; label: string; tooltip: string; glyph: string; look: CSSProperties }[] = [
  { style: "bold", label: "Bold", tooltip: "Bold (Ctrl or Command B)", glyph: "B", look: { fontWeight: 700 } },
  { style: "italic", label: "Italic", tooltip: "Italic (Ctrl or Command I)", glyph: "I", look: { fontStyle: "italic" } },
  { style: "underline", label: "Underline", tooltip: "Underline (Ctrl or Command U)", glyph: "U", look: { textDecoration: "underline" } },
  { style: "strike", label: "Strikethrough", tooltip: "Strikethrough", glyph: "S", look: { textDecoration: "line-through" } },
];

export function InlineFormatting({ editor }: { editor: DocumentEditor }) {
  const Components = useComponentsContext()!;
  return (
    <div role="group" aria-label="Inline formatting" className="rk-toolbar-group">
      {STYLES.map(({ style, label, tooltip, glyph, look }) => {
        const state = styleState(editor, style);
        return (
          <Components.FormattingToolbar.Button
            key={style}
            label={label}
            mainTooltip={tooltip}
            isSelected={state === "active"}
            className={state === "mixed" ? MIXED : undefined}
            onClick={() => {
              editor.focus();
              if (state === "active") editor.removeStyles({ [style]: true });
              else editor.addStyles({ [style]: true });
            }}
          >
            <span aria-hidden style={look}>
              {glyph}
            </span>
          </Components.FormattingToolbar.Button>
        );
      })}
    </div>
  );
}

const ALIGNMENTS = [
  { value: "left", label: "Align left", Icon: AlignLeft },
  { value: "center", label: "Align centre", Icon: AlignCenter },
  { value: "right", label: "Align right", Icon: AlignRight },
] as const;

/** Alignment of the selected blocks, when every one of them takes an alignment. */
export function BlockAlignment({ editor }: { editor: DocumentEditor }) {
  const Components = useComponentsContext()!;
  const blocks = useSelectedBlocks(editor);
  const aligned = blocks.filter((block) => "textAlignment" in (block.props as object));
  if (aligned.length === 0 || aligned.length !== blocks.length) return null;
  const values = new Set(aligned.map((block) => (block.props as { textAlignment: string }).textAlignment));
  const mixed = values.size > 1;
  return (
    <div role="group" aria-label={mixed ? "Text alignment, mixed selection" : "Text alignment"} className="rk-toolbar-group">
      {ALIGNMENTS.map(({ value, label, Icon }) => (
        <Components.FormattingToolbar.Button
          key={value}
          label={label}
          mainTooltip={label}
          icon={<Icon size={16} />}
          isSelected={!mixed && values.has(value)}
          onClick={() => {
            editor.focus();
            editor.transact(() => {
              for (const block of aligned) editor.updateBlock(block, { props: { textAlignment: value } } as never);
            });
          }}
        />
      ))}
    </div>
  );
}

export function LinkEditor({ editor }: { editor: DocumentEditor }) {
  const Components = useComponentsContext()!;
  const [open, setOpen] = useState(false);
  const current = editor.getSelectedLinkUrl() ?? "";
  const [draft, setDraft] = useState(current);
  const blocks = useSelectedBlocks(editor);
  const nodeSelected = editor.prosemirrorState.selection instanceof NodeSelection;
  if (!hasSelectedText(editor) || nodeSelected || !blocks.some((block) => Array.isArray(block.content))) return null;

  const close = () => {
    setOpen(false);
    editor.focus();
  };
  const submit = (event: FormEvent) => {
    event.preventDefault();
    const url = normalizeLinkUrl(draft);
    if (!url) return;
    editor.createLink(url);
    close();
  };
  const remove = () => {
    editor._tiptapEditor.chain().focus().extendMarkRange("link").unsetMark("link").run();
    close();
  };
  return (
    <Components.Generic.Popover.Root
      open={open}
      onOpenChange={(next) => (next ? setOpen(true) : close())}
      position="bottom-end"
      portalRoot={editor.portalElement}
    >
      <Components.Generic.Popover.Trigger>
        <Components.FormattingToolbar.Button
          label={current ? "Edit link" : "Create link"}
          mainTooltip={current ? "Edit link" : "Create link"}
          icon={<Link size={16} />}
          isSelected={Boolean(current)}
          onClick={() => {
            setDraft(current);
            setOpen((was) => !was);
          }}
        />
      </Components.Generic.Popover.Trigger>
      <Components.Generic.Popover.Content variant="form-popover">
        <form
          aria-label="Link editor"
          className="flex w-[300px] flex-col gap-2 p-2"
          onSubmit={submit}
          onKeyDown={(event) => {
            if (event.key === "Escape") {
              event.preventDefault();
              close();
            }
          }}
        >
          <input
            aria-label="Link URL"
            placeholder="https://example.com"
            className="rounded-[10px] border border-[rgba(236,232,228,.16)] bg-transparent px-2 py-1.5"
            value={draft}
            autoFocus
            onChange={(event) => setDraft(event.target.value)}
          />
          <div className="flex justify-end gap-2">
            {current && (
              <button type="button" className="rounded-[10px] px-2 py-1" onClick={remove}>
                Remove link
              </button>
            )}
            <button
              type="submit"
              className="rounded-[10px] bg-[var(--color-brand-kodak)] px-2 py-1 text-[#12100d]"
              disabled={!draft.trim()}
            >
              {current ? "Update link" : "Create link"}
            </button>
          </div>
        </form>
      </Components.Generic.Popover.Content>
    </Components.Generic.Popover.Root>
  );
}
