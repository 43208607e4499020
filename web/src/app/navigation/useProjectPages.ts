// The project's pages, and those of them whose page flag lets them show, for the frame's own
// parts; features read the same through the frame's context.
import { usePageFlags } from "@/lib/flags/featureFlags";
import { visibleProjectPages, type ProjectPage } from "@/components/frame/projectPages";
import { projectPageRegistry } from "./navItems";

export function useProjectPages(): { pages: readonly ProjectPage[]; visiblePages: readonly ProjectPage[] } {
  const { isVisible } = usePageFlags();
  return {
    pages: projectPageRegistry,
    visiblePages: visibleProjectPages(projectPageRegistry, isVisible),
  };
}
