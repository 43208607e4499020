// The frame's tables that features and the component kit read through context: the project's
// pages, the shortcut table and the project pages' skeletons, all built from the features' manifests,
// and the shell that pages outside the signed-in layout draw, loaded with the first page that draws it.
import type { ReactNode } from "react";

import { ProjectPagesProvider } from "@/components/frame/projectPages";
import { ShortcutTableProvider } from "@/components/frame/shortcuts/shortcutTable";
import { StandaloneShellProvider, type StandaloneShell } from "@/components/frame/standaloneShell";
import { ProjectPageSkeletonsProvider, type ProjectPageSkeleton } from "@/components/primitives/skeletons";
import { lazyWithRetry } from "@/components/screens/lazyWithRetry";
import { FEATURES } from "../features";
import { projectPageRegistry } from "../navigation/navItems";
import { shortcutRegistry } from "../shortcuts/shortcutRegistry";

export const PROJECT_PAGE_SKELETONS: Readonly<Record<string, ProjectPageSkeleton>> = Object.assign(
  {},
  ...FEATURES.map((feature) => feature.skeletons ?? {}),
);

const STANDALONE_SHELL: StandaloneShell = {
  ShellLayout: lazyWithRetry(() => import("../layout/StandaloneShell").then((m) => ({ default: m.StandaloneShellLayout }))),
  AppShell: lazyWithRetry(() => import("../layout/StandaloneShell").then((m) => ({ default: m.StandaloneAppShell }))),
  TopBar: lazyWithRetry(() => import("../layout/ShellTopbar").then((m) => ({ default: m.ShellTopbar }))),
};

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
