// The visual editor's page frame: its controls in the top bar (back, and the block library's
// switch) around the editor itself. The library starts closed.
import { useEffect, useState } from "react";

import { useBarControls } from "@/components/frame/BarControls";

import { CallsheetEditorToolbar } from "../components/CallsheetEditorToolbar";
import { CallsheetVisualEditor } from "./CallsheetVisualEditor";

export interface CallsheetVisualEditorPageProps {
  projectId: string;
  callsheetId: string;
}

export function CallsheetVisualEditorPage({ projectId, callsheetId }: CallsheetVisualEditorPageProps) {
  const [libraryOpen, setLibraryOpen] = useState(false);
  const { setControls } = useBarControls();
  useEffect(() => {
    setControls(
      <CallsheetEditorToolbar projectId={projectId} layout={{ open: libraryOpen, onToggle: () => setLibraryOpen((open) => !open) }} />,
    );
  }, [libraryOpen, projectId, setControls]);
  useEffect(() => () => setControls(null), [setControls]);
  if (!projectId || !callsheetId) return null;
  return (
    <div className="flex h-full min-h-0 flex-col">
      <CallsheetVisualEditor
        projectId={projectId}
        callsheetId={callsheetId}
        customizeOpen={libraryOpen}
        onCustomizeOpenChange={setLibraryOpen}
      />
    </div>
  );
}
