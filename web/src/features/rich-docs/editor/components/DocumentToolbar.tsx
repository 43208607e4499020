// The selection toolbar: a dark floating bar over the selection with the block type, inline
// styles, alignment, the table formula, header row, dot points, colours, the link and the kit's
// context actions, in that order. Controls that do not apply hide themselves; Left, Right, Home
// and End move among the visible buttons and Escape hides the bar.
import { FormattingToolbarExtension } from "@blocknote/core/extensions";
import {
  FileCaptionButton,
  FileDeleteButton,
  FileDownloadButton,
  FilePreviewButton,
  FileRenameButton,
  FileReplaceButton,
  FormattingToolbarController,
  NestBlockButton,
  TableCellMergeButton,
  TextAlignButton,
  UnnestBlockButton,
  useExtension,
  useSelectedBlocks,
} from "@blocknote/react";
import { flip, offset, shift } from "@floating-ui/react";
import { useMemo, type KeyboardEvent } from "react";

import { tableSelection } from "../data/tableCells";
import { ColourButton } from "./ColourButton";
import type { DocumentEditor } from "./documentSchema";
import { BlockAlignment, BlockTypeMenu, InlineFormatting, LinkEditor, hasSelectedText } from "./SelectionFormatting";
import { TableFormulaButton } from "./TableFormulaPopover";
import { CellColourButton, DotPointsButton, HeaderRowButton } from "./TableToolbarButtons";

// Room above for the page's own bars, a little everywhere else.
const PADDING = { top: 72, right: 8, bottom: 8, left: 8 };

// The toolbar's popovers and menus live in the editor's portal, outside the bar, so a press in
// them must not count as a press outside the toolbar.
function toolbarPlacement(editor: DocumentEditor) {
  return {
    useFloatingOptions: { middleware: [offset(10), flip({ padding: PADDING }), shift({ padding: PADDING })] },
    useDismissProps: {
      escapeKey: false,
      outsidePress: (event: MouseEvent) => !(event.target instanceof Node && editor.portalElement.contains(event.target)),
    },
    elementProps: { style: { zIndex: 60 } },
  };
}

// The kit's file actions also offer themselves for our own blocks that carry an address (the
// embed); they belong to the kit's file blocks only.
const FILE_BLOCKS = new Set(["image", "video", "audio", "file"]);

function FileActions({ editor }: { editor: DocumentEditor }) {
  const blocks = useSelectedBlocks(editor);
  if (!blocks.every((block) => FILE_BLOCKS.has(block.type))) return null;
  return (
    <>
      <FileCaptionButton />
      <FileReplaceButton />
      <FileRenameButton />
      <FileDeleteButton />
      <FileDownloadButton />
      <FilePreviewButton />
    </>
  );
}

const KEYS = new Set(["ArrowLeft", "ArrowRight", "Home", "End"]);

/** Moves the focus among the toolbar's visible, enabled buttons, wrapping round. */
function moveFocus(event: KeyboardEvent<HTMLDivElement>) {
  if (!KEYS.has(event.key)) return;
  const buttons = [...event.currentTarget.querySelectorAll<HTMLButtonElement>("button:not([disabled])")].filter(
    (button) => button.getClientRects().length > 0,
  );
  if (buttons.length === 0) return;
  event.preventDefault();
  const at = buttons.indexOf(document.activeElement as HTMLButtonElement);
  const next =
    event.key === "Home"
      ? 0
      : event.key === "End"
        ? buttons.length - 1
        : (at + (event.key === "ArrowRight" ? 1 : -1) + buttons.length) % buttons.length;
  buttons[next]!.focus();
}

function SelectionToolbar({ editor }: { editor: DocumentEditor }) {
  const toolbar = useExtension(FormattingToolbarExtension);
  const text = hasSelectedText(editor);
  const table = tableSelection(editor);
  return (
    <div
      role="toolbar"
      aria-label="Formatting"
      className="rk-floating rk-selection-toolbar"
      onMouseDown={(event) => {
        // Buttons keep the editor's selection; presses in a popover (a portal, outside the bar) are its own.
        if (!event.currentTarget.contains(event.target as Node)) return;
        if ((event.target as HTMLElement).closest("button")) event.preventDefault();
      }}
      onKeyDown={(event) => {
        if (!event.currentTarget.contains(event.target as Node)) return;
        if (event.key === "Escape") {
          toolbar.store.setState(false);
          editor.focus();
          return;
        }
        moveFocus(event);
      }}
    >
      {/* The bar scrolls sideways inside; it is not the containing block of the kit's tooltips and
          menus, so they show whole below it rather than clipped to its height. */}
      <div className="rk-toolbar-scroll">
        <BlockTypeMenu editor={editor} />
        {text && <span aria-hidden className="rk-toolbar-divider" />}
        {text && <InlineFormatting editor={editor} />}
        <span aria-hidden className="rk-toolbar-divider" />
        {table ? (
          <>
            <TextAlignButton textAlignment="left" />
            <TextAlignButton textAlignment="center" />
            <TextAlignButton textAlignment="right" />
          </>
        ) : (
          <BlockAlignment editor={editor} />
        )}
        <TableFormulaButton editor={editor} />
        <HeaderRowButton editor={editor} />
        <DotPointsButton editor={editor} />
        <CellColourButton editor={editor} />
        {text && <ColourButton editor={editor} />}
        <LinkEditor editor={editor} />
        <TableCellMergeButton />
        <FileActions editor={editor} />
        <NestBlockButton />
        <UnnestBlockButton />
      </div>
    </div>
  );
}

export function DocumentToolbar({ editor }: { editor: DocumentEditor }) {
  const placement = useMemo(() => toolbarPlacement(editor), [editor]);
  return <FormattingToolbarController formattingToolbar={() => <SelectionToolbar editor={editor} />} floatingUIOptions={placement} />;
}
