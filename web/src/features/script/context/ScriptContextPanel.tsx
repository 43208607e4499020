// The script workspace's right drawer: beats (in a project), comments, notes and the stash, each
// tab keeping its state while the drawer is open.
import { useEffect, useState } from "react";

import { Icon } from "@/components/icons/Icon";
import { Tabs, TabsContent, TabsList, TabsTrigger } from "@/components/primitives/Tabs/Tabs";
import { cn } from "@/lib/util/cn";
import { BeatsTab } from "./components/BeatsTab";
import { CommentsTab } from "./components/CommentsTab";
import { NotesTab } from "./components/NotesTab";
import { StashTab } from "./components/StashTab";

export type ContextTab = "beats" | "comments" | "notes" | "stash";

const TABS: { id: ContextTab; label: string; icon: string }[] = [
  { id: "beats", label: "Beats", icon: "layout-list" },
  { id: "comments", label: "Comments", icon: "message-square" },
  { id: "notes", label: "Notes", icon: "notebook-pen" },
  { id: "stash", label: "Stash", icon: "archive" },
];

export interface ScriptContextPanelProps {
  /** Set in a project only; the Beats tab needs it. */
  projectId?: string | null;
  scriptId: string;
  onInsertText: (text: string) => void;
  /** Jumps the editor to an element index. */
  onJumpToLine: (elementIndex: number) => void;
  onClose?: () => void;
  isMobile?: boolean;
  forceTab?: ContextTab | null;
  onForceTabHandled?: () => void;
  /** The element index a comment is being started on (see `elementIndexOfBlock`), or null. */
  commentElementIndex?: number | null;
  onCommentSubmitted?: () => void;
  /** The text of an element by its element index. */
  getElementText: (elementIndex: number) => string;
  commentSelectionText?: string | null;
  canEdit: boolean;
}

export function ScriptContextPanel(props: ScriptContextPanelProps) {
  const { projectId, scriptId, isMobile = false, forceTab, onForceTabHandled, canEdit } = props;
  const tabs = TABS.filter((tab) => tab.id !== "beats" || !!projectId);
  const [tab, setTab] = useState<ContextTab>(projectId ? "beats" : "comments");

  useEffect(() => {
    if (!forceTab) return;
    setTab(forceTab);
    onForceTabHandled?.();
  }, [forceTab, onForceTabHandled]);

  return (
    <Tabs
      value={tab}
      onValueChange={(value) => setTab(value as ContextTab)}
      className="flex h-full min-h-0 flex-col"
      data-testid="script-context-panel"
    >
      <div className="flex items-center">
        <TabsList className={cn("min-w-0 flex-1", isMobile && "overflow-x-auto")}>
          {tabs.map(({ id, label, icon }) => (
            <TabsTrigger key={id} value={id}>
              <Icon name={icon} size="sm" />
              {label}
            </TabsTrigger>
          ))}
        </TabsList>
        {isMobile && props.onClose ? (
          <button type="button" aria-label="Close" onClick={props.onClose} className="rounded p-1.5 hover:bg-[var(--surface-hover)]">
            <Icon name="x" size="sm" />
          </button>
        ) : null}
      </div>
      {projectId ? (
        <TabsContent value="beats" forceMount hidden={tab !== "beats"} className="min-h-0 flex-1">
          <BeatsTab projectId={projectId} canEdit={canEdit} />
        </TabsContent>
      ) : null}
      <TabsContent value="comments" forceMount hidden={tab !== "comments"} className="min-h-0 flex-1">
        <CommentsTab
          scriptId={scriptId}
          canEdit={canEdit}
          commentElementIndex={props.commentElementIndex ?? null}
          commentSelectionText={props.commentSelectionText}
          getElementText={props.getElementText}
          onCommentSubmitted={props.onCommentSubmitted}
          onJumpToLine={props.onJumpToLine}
        />
      </TabsContent>
      <TabsContent value="notes" forceMount hidden={tab !== "notes"} className="min-h-0 flex-1">
        <NotesTab scriptId={scriptId} canEdit={canEdit} />
      </TabsContent>
      <TabsContent value="stash" forceMount hidden={tab !== "stash"} className="min-h-0 flex-1">
        <StashTab scriptId={scriptId} canEdit={canEdit} onInsertText={props.onInsertText} />
      </TabsContent>
    </Tabs>
  );
}
