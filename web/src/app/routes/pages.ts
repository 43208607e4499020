// The frame's own pages, each its own module loaded on first use; the features' pages come with
// their manifests. The signed-in frame and the project shell load only once a route needs them, so
// the sign-in form does not wait for them.
import { lazyWithRetry } from "@/components/screens/lazyWithRetry";

const loadSignedInLayout = () => import("../layout/SignedInLayout").then((m) => ({ default: m.SignedInLayout }));
const loadProjectShell = () => import("../project/ProjectShell").then((m) => ({ default: m.ProjectShell }));

export const pages = {
  NotFound: lazyWithRetry(() => import("@/components/screens/NotFound")),
  PresetSandbox: lazyWithRetry(() => import("./PresetSandbox")),
  SignedInLayout: lazyWithRetry(loadSignedInLayout),
  ProjectShell: lazyWithRetry(loadProjectShell),
};

/** Starts fetching the signed-in frame's modules; a failure is left to the pages' own loads. */
export function preloadSignedInFrame(): void {
  void Promise.all([loadSignedInLayout(), loadProjectShell()]).catch(() => undefined);
}
