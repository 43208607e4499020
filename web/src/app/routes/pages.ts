// The frame's own pages, each its own module loaded on first use; the features' pages come with
// their manifests.
import { lazyWithRetry } from "@/components/screens/lazyWithRetry";

export const pages = {
  NotFound: lazyWithRetry(() => import("@/components/screens/NotFound")),
  PresetSandbox: lazyWithRetry(() => import("./PresetSandbox")),
};
