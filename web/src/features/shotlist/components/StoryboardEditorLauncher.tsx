// Opens the storyboard sketch editor for one shot in the page's modal layer. The editor (and the
// canvas kit behind it) loads on first use, behind a full-screen "Loading storyboard" layer.
import { Suspense } from "react";

import { Icon } from "@/components/icons/Icon";
import { PaneModalPortal } from "@/components/frame/modalPortal";
import { lazyWithRetry } from "@/components/screens/lazyWithRetry";
import { Z_LAYERS } from "@/styles/zLayers";

const ShotStoryboardEditor = lazyWithRetry(() =>
  import("@/features/canvases/components/storyboard/ShotStoryboardEditor").then((module) => ({ default: module.ShotStoryboardEditor })),
);

function LoadingEditor() {
  return (
    <div
      className="fixed inset-0 flex items-center justify-center gap-2 bg-black/95 text-sm text-white/80"
      style={{ zIndex: Z_LAYERS.modalContent }}
    >
      <Icon name="loader" size="md" className="animate-spin" />
      Loading storyboard
    </div>
  );
}

export interface StoryboardEditorLauncherProps {
  shotId: string;
  projectId: string;
  shotLabel: string;
  initialImagePath: string | null;
  onClose: () => void;
  onSaved: (path: string) => void;
}

export function StoryboardEditorLauncher({
  shotId,
  projectId,
  shotLabel,
  initialImagePath,
  onClose,
  onSaved,
}: StoryboardEditorLauncherProps) {
  return (
    <PaneModalPortal>
      <Suspense fallback={<LoadingEditor />}>
        <ShotStoryboardEditor
          shotId={shotId}
          projectId={projectId}
          shotLabel={shotLabel}
          initialImageUrl={initialImagePath}
          onClose={onClose}
          onSaved={onSaved}
        />
      </Suspense>
    </PaneModalPortal>
  );
}
