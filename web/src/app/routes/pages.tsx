// The frame's own pages, each its own module loaded on first use; the features' pages come with
// their manifests. The signed-in frame loads only once a route needs it, so the sign-in form does
// not wait for it.
import { lazyWithRetry } from "@/components/screens/lazyWithRetry";

type SignedInFrame = typeof import("./signedInFrame");

let signedInFrame: SignedInFrame | null = null;

function loadSignedInFrame(): Promise<SignedInFrame> {
  return import("./signedInFrame").then((frame) => (signedInFrame = frame));
}

// Only when the layout came by another road (a retried fetch of its module's address).
const LoadedProjectShell = lazyWithRetry(() => loadSignedInFrame().then((frame) => ({ default: frame.ProjectShell })));

// Drawn inside the signed-in layout, whose module brought it: no wait of its own.
function ProjectShell() {
  if (!signedInFrame) return <LoadedProjectShell />;
  const { ProjectShell: Shell } = signedInFrame;
  return <Shell />;
}

export const pages = {
  NotFound: lazyWithRetry(() => import("@/components/screens/NotFound")),
  PresetSandbox: lazyWithRetry(() => import("./PresetSandbox")),
  SignedInLayout: lazyWithRetry(loadSignedInFrame),
  ProjectShell,
};

/** Starts fetching the signed-in frame; a failure is left to the layout's own load. */
export function preloadSignedInFrame(): void {
  void loadSignedInFrame().catch(() => undefined);
}
