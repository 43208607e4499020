// The lab's gallery pages, each a module of its own loaded when its route first matches.
import { lazy, type ComponentType } from "react";

export type GalleryPage = readonly [path: string | null, Page: ComponentType];

// The plain loader: a gallery page that fails to load reaches the application's error surface.
export const galleryPages = (): readonly GalleryPage[] => [
  [null, lazy(() => import("./LabIndex"))],
  ["tokens", lazy(() => import("./LabTokens"))],
  ["components", lazy(() => import("./LabComponents"))],
  ["shell", lazy(() => import("./LabShell"))],
  ["responsive", lazy(() => import("./LabResponsive"))],
  ["audit", lazy(() => import("./LabAudit"))],
  ["tables", lazy(() => import("./LabTables"))],
  ["layouts", lazy(() => import("./LabLayouts"))],
  ["animations", lazy(() => import("./LabAnimations"))],
];
