// The frame's own pages, each its own module loaded on first use; the features' pages come with
// their manifests. The signed-in frame and the project shell load only once a route needs them, so
// the sign-in form does not wait for them.
import { lazyWithRetry } from "@/components/screens/lazyWithRetry";

export const pages = {
  NotFound: lazyWithRetry(() => import("@/components/screens/NotFound")),
  PresetSandbox: lazyWithRetry(() => import("./PresetSandbox")),
  SignedInLayout: lazyWithRetry(() => import("../layout/SignedInLayout").then((m) => ({ default: m.SignedInLayout }))),
  ProjectShell: lazyWithRetry(() => import("../project/ProjectShell").then((m) => ({ default: m.ProjectShell }))),
};
