// The selection toolbar: block type, inline styles, alignment, the table formula, colours, the
// link and the kit's context actions, in that order. Controls that do not apply hide themselves.
import {
  BasicTextStyleButton,
  BlockTypeSelect,
  CreateLinkButton,
  FileCaptionButton,
  FileDeleteButton,
  FileDownloadButton,
  FilePreviewButton,
  FileRenameButton,
  FileReplaceButton,
  FormattingToolbar,
  FormattingToolbarController,
  NestBlockButton,
  TableCellMergeButton,
  TextAlignButton,
  UnnestBlockButton,
  useSelectedBlocks,
} from "@blocknote/react";

import { ColourButton } from "./ColourButton";
import type { DocumentEditor } from "./documentSchema";
import { TableFormulaButton } from "./TableFormulaPopover";
import { CellColourButton, DotPointsButton, HeaderRowButton } from "./TableToolbarButtons";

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

export function DocumentToolbar({ editor }: { editor: DocumentEditor }) {
  return (
    <FormattingToolbarController
      formattingToolbar={() => (
        <FormattingToolbar>
          <BlockTypeSelect key="blockType" />
          <BasicTextStyleButton basicTextStyle="bold" key="bold" />
          <BasicTextStyleButton basicTextStyle="italic" key="italic" />
          <BasicTextStyleButton basicTextStyle="underline" key="underline" />
          <BasicTextStyleButton basicTextStyle="strike" key="strike" />
          <TextAlignButton textAlignment="left" key="left" />
          <TextAlignButton textAlignment="center" key="center" />
          <TextAlignButton textAlignment="right" key="right" />
          <TableFormulaButton editor={editor} key="formula" />
          <HeaderRowButton editor={editor} key="header" />
          <DotPointsButton editor={editor} key="dots" />
          <CellColourButton editor={editor} key="cell-colour" />
          <ColourButton editor={editor} key="colour" />
          <CreateLinkButton key="link" />
          <TableCellMergeButton key="merge" />
          <FileActions editor={editor} key="file" />
          <NestBlockButton key="nest" />
          <UnnestBlockButton key="unnest" />
        </FormattingToolbar>
      )}
    />
  );
}
