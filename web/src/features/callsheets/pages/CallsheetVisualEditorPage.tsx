// The visual editor's page frame: its controls in the top bar (back, and the block library's
// switch for users who may edit) around the editor itself. The library starts closed.
import { useEffect, useState } from "react";

import { useBarControls } from "@/components/frame/BarControls";

import { CallsheetEditorToolbar } from "../components/CallsheetEditorToolbar";
import { CallsheetVisualEditor } from "./CallsheetVisualEditor";

export interface CallsheetVisualEditorPageProps {
  projectId: string;
  callsheetId: string;
  canEdit: boolean;
}

export function CallsheetVisualEditorPage({ projectId, callsheetId, canEdit }: CallsheetVisualEditorPageProps) {
  const [libraryOpen, setLibraryOpen] = useState(false);
  const { setControls } = useBarControls();
  useEffect(() => {
    setControls(
      <CallsheetEditorToolbar
        projectId={projectId}
        {...(canEdit ? { layout: { open: libraryOpen, onToggle: () => setLibraryOpen((open) => !open) } } : {})}
      />,
    );
  }, [canEdit, libraryOpen, projectId, setControls]);
  useEffect(() => () => setControls(null), [setControls]);
  if (!projectId || !callsheetId) return null;
  return (
    <div className="flex h-full min-h-0 flex-col">
      <CallsheetVisualEditor
        projectId={projectId}
        callsheetId={callsheetId}
        canEdit={canEdit}
        customizeOpen={canEdit && libraryOpen}
        onCustomizeOpenChange={setLibraryOpen}
      />
    </div>
  );
}
