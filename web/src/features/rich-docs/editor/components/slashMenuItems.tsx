// The slash menu's entries: the kit's, without its image entry, and the document's own blocks.
import { insertOrUpdateBlockForSlashMenu } from "@blocknote/core";
import { getDefaultReactSlashMenuItems, type DefaultReactSuggestionItem } from "@blocknote/react";
import Image from "lucide-react/icons/image";
import Link2 from "lucide-react/icons/link-2";
import ListCollapse from "lucide-react/icons/list-collapse";
import MessageSquareWarning from "lucide-react/icons/message-square-warning";
import Sigma from "lucide-react/icons/sigma";

import { markFreshBlocks } from "./blocks/freshBlocks";
import { orderSlashEntries, slashGroupOf } from "../model/slashMenuOrder";
import type { DocumentEditor } from "./documentSchema";

export type SlashEntry = DefaultReactSuggestionItem & { key: string };

function ownEntries(editor: DocumentEditor): SlashEntry[] {
  // The block is marked before it exists: it may render during the insertion itself. It either
  // replaces the block at the cursor (keeping that id) or is inserted with the id given here.
  const insert = (block: Parameters<DocumentEditor["insertBlocks"]>[0][number]) => () => {
    const id = crypto.randomUUID();
    markFreshBlocks([id, editor.getTextCursorPosition().block.id]);
    insertOrUpdateBlockForSlashMenu(editor, { ...block, id });
  };
  return [
    {
      key: "reelmark:image",
      title: "Image",
      subtext: "Upload an image from your project",
      aliases: ["img", "picture", "photo", "media"],
      icon: <Image size={18} />,
      onItemClick: insert({ type: "reelmark-image", props: { storagePath: "", alt: "", caption: "", widthPct: 100 } }),
    },
    {
      key: "reelmark:callout",
      title: "Callout",
      subtext: "Highlight info, warning, success or a note",
      aliases: ["note", "info", "warning", "tip", "alert"],
      icon: <MessageSquareWarning size={18} />,
      onItemClick: insert({ type: "callout", props: { variant: "info" } }),
    },
    {
      key: "reelmark:toggle",
      title: "Toggle",
      subtext: "Collapsible list item: hide content under a header",
      aliases: ["collapsible", "fold", "details"],
      icon: <ListCollapse size={18} />,
      onItemClick: insert({ type: "toggleListItem" }),
    },
    {
      key: "reelmark:embed",
      title: "Embed",
      subtext: "Paste a YouTube, Vimeo, Loom, Figma or Frame.io URL",
      aliases: ["link", "youtube", "vimeo", "iframe", "video"],
      icon: <Link2 size={18} />,
      onItemClick: insert({ type: "embed", props: { url: "", title: "", description: "", displayMode: "preview" } }),
    },
    {
      key: "reelmark:math",
      title: "Equation",
      subtext: "A display equation in LaTeX",
      aliases: ["math", "latex", "formula", "katex"],
      icon: <Sigma size={18} />,
      onItemClick: insert({ type: "math", props: { latex: "" } }),
    },
  ];
}

export function documentSlashEntries(editor: DocumentEditor, query: string): SlashEntry[] {
  const kit = getDefaultReactSlashMenuItems(editor).filter((entry) => (entry as SlashEntry).key !== "image") as SlashEntry[];
  return orderSlashEntries([...kit, ...ownEntries(editor)], query).map((entry) => ({ ...entry, group: slashGroupOf(entry.key) }));
}
