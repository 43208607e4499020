// The lab index's cards, in display order.
export interface LabSection {
  path: string;
  title: string;
  description: string;
}

export const LAB_SECTIONS: readonly LabSection[] = [
  {
    path: "/lab/tokens",
    title: "Tokens",
    description: "All 12-step ramps, neutrals, type scale, spacing scale, radius scale. The source of truth for the redesign palette.",
  },
  {
    path: "/lab/components",
    title: "Components",
    description:
      "Every canonical primitive: Button, Input, Tabs, Chip, Badge, Card, ViewSwitcher, ActionGroup, MorePopover, QuickCapture, SearchBar, AvatarGroup, Modal, Popover, Tooltip.",
  },
  {
    path: "/lab/shell",
    title: "Shell",
    description:
      "AppShell + real Topbar + PageToolbar + QuickCapture + Sidebar + Body. Toggle sidebar collapse and switch between Standard / Document / Canvas modes.",
  },
  {
    path: "/lab/responsive",
    title: "Responsive",
    description: "Shell rendered at 1280, 1920, 2560, 5120 wide so you can sanity-check large-display behavior.",
  },
  {
    path: "/lab/audit",
    title: "Audit",
    description: "Empty Phase 2 scaffold. Filled in during Phase 4 as we migrate shipped pages to canonical primitives.",
  },
  {
    path: "/lab/tables",
    title: "Tables",
    description:
      "The Table primitive on the headless table and virtual-list toolkits, with DensityContext and the cell renderers: small, virtualised, cell variety and densities side by side.",
  },
  {
    path: "/lab/layouts",
    title: "Layouts ✦ Phase 3",
    description:
      "Phase 3 layout primitives: AppShell wrapper, PageLayout, DocumentLayout, CanvasLayout, NoShellLayout. Five demos: Standard Shell, Document Shell, Canvas Shell, public share link, auth page.",
  },
  {
    path: "/lab/animations",
    title: "Animations ✦ proposal",
    description:
      "Microinteraction polish proposal: button press timings, menu / destructive / sidebar hovers, card 3-dots reveal fix, tooltip wiring. Pick a variant per section.",
  },
];
