// The selection toolbar: block type, inline styles, alignment, the table formula, colours, the
// link and the kit's context actions, in that order. Controls that do not apply hide themselves.
import {
  BasicTextStyleButton,
  BlockTypeSelect,
  ColorStyleButton,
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
} from "@blocknote/react";

import type { DocumentEditor } from "./documentSchema";
import { TableFormulaButton } from "./TableFormulaPopover";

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
          <ColorStyleButton key="colour" />
          <CreateLinkButton key="link" />
          <TableCellMergeButton key="merge" />
          <FileCaptionButton key="caption" />
          <FileReplaceButton key="replace" />
          <FileRenameButton key="rename" />
          <FileDeleteButton key="delete" />
          <FileDownloadButton key="download" />
          <FilePreviewButton key="preview" />
          <NestBlockButton key="nest" />
          <UnnestBlockButton key="unnest" />
        </FormattingToolbar>
      )}
    />
  );
}
