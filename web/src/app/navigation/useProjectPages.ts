// The project's pages, and those of them whose page flag lets them show.
import { usePageFlags } from "@/lib/flags/featureFlags";
import { projectPageRegistry, type ProjectPage } from "./navItems";

export function useProjectPages(): { pages: readonly ProjectPage[]; visiblePages: readonly ProjectPage[] } {
  const { isVisible } = usePageFlags();
  return {
    pages: projectPageRegistry,
    visiblePages: projectPageRegistry.filter((page) => page.flagNavId === null || isVisible(page.flagNavId)),
  };
}
