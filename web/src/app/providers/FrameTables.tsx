// The frame's tables that features and the component kit read through context: the project's
// pages, the shortcut table and the project pages' skeletons, all built from the features' manifests.
import type { ReactNode } from "react";

import { ProjectPagesProvider } from "@/components/frame/projectPages";
import { ShortcutTableProvider } from "@/components/frame/shortcuts/shortcutTable";
import { ProjectPageSkeletonsProvider, type ProjectPageSkeleton } from "@/components/primitives/skeletons";
import { FEATURES } from "../features";
import { projectPageRegistry } from "../navigation/navItems";
import { shortcutRegistry } from "../shortcuts/shortcutRegistry";

export const PROJECT_PAGE_SKELETONS: Readonly<Record<string, ProjectPageSkeleton>> = Object.assign(
  {},
  ...FEATURES.map((feature) => feature.skeletons ?? {}),
);

export function FrameTables({ children }: { children: ReactNode }) {
  return (
    <ProjectPagesProvider pages={projectPageRegistry}>
      <ShortcutTableProvider table={shortcutRegistry}>
        <ProjectPageSkeletonsProvider skeletons={PROJECT_PAGE_SKELETONS}>{children}</ProjectPageSkeletonsProvider>
      </ShortcutTableProvider>
    </ProjectPagesProvider>
  );
}
