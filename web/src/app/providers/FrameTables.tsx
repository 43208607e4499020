// The frame's tables that features and the component kit read through context: the project's
// pages, the shortcut table and the project pages' skeletons, all built from the features' manifests,
// and the shell that pages outside the signed-in layout draw.
import type { ReactNode } from "react";

import { ProjectPagesProvider } from "@/components/frame/projectPages";
import { ShortcutTableProvider } from "@/components/frame/shortcuts/shortcutTable";
import { StandaloneShellProvider } from "@/components/frame/standaloneShell";
import { ProjectPageSkeletonsProvider, type ProjectPageSkeleton } from "@/components/primitives/skeletons";
import { FEATURES } from "../features";
import { STANDALONE_SHELL } from "../layout/StandaloneShell";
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
        <ProjectPageSkeletonsProvider skeletons={PROJECT_PAGE_SKELETONS}>
          <StandaloneShellProvider value={STANDALONE_SHELL}>{children}</StandaloneShellProvider>
        </ProjectPageSkeletonsProvider>
      </ShortcutTableProvider>
    </ProjectPagesProvider>
  );
}
