// The toolbar's text and background colour control: the document palette over the selected text.
import { useComponentsContext } from "@blocknote/react";
import Palette from "lucide-react/icons/palette";
import { useState } from "react";

import { colourSelectionState } from "../model/colours";
import { DocumentColourPalette } from "./DocumentColourPalette";
import type { DocumentEditor } from "./documentSchema";

function selectedStyleValues(editor: DocumentEditor, style: "textColor" | "backgroundColor"): (string | undefined)[] {
  const blocks = editor.getSelection()?.blocks ?? [editor.getTextCursorPosition().block];
  const values: (string | undefined)[] = [];
  for (const block of blocks) {
    if (!Array.isArray(block.content)) continue;
    for (const item of block.content) if (item.type === "text") values.push((item.styles as Record<string, string | undefined>)[style]);
  }
  return values.length ? values : [(editor.getActiveStyles() as Record<string, string | undefined>)[style]];
}

export function ColourButton({ editor }: { editor: DocumentEditor }) {
  const Components = useComponentsContext()!;
  const [open, setOpen] = useState(false);
  const text = colourSelectionState(selectedStyleValues(editor, "textColor"));
  const background = colourSelectionState(selectedStyleValues(editor, "backgroundColor"));
  return (
    <Components.Generic.Popover.Root open={open} onOpenChange={setOpen} position="bottom-end" portalRoot={editor.portalElement}>
      <Components.Generic.Popover.Trigger>
        <Components.FormattingToolbar.Button
          mainTooltip="Text and background colour"
          label="Text and background colour"
          icon={<Palette size={16} />}
          onClick={() => setOpen((was) => !was)}
        />
      </Components.Generic.Popover.Trigger>
      <Components.Generic.Popover.Content variant="panel-popover">
        <div aria-label="Text and background colours">
          <DocumentColourPalette
            text={text}
            background={background}
            onApply={(kind, value) => {
              const style = kind === "text" ? "textColor" : "backgroundColor";
              editor.focus();
              if (value) editor.addStyles({ [style]: value });
              else editor.removeStyles({ [style]: "" });
              setOpen(false);
            }}
          />
        </div>
      </Components.Generic.Popover.Content>
    </Components.Generic.Popover.Root>
  );
}
