// Every page the route table names that is not built yet, in one table: each stands in as the
// pending frame with its title. A page that lands replaces its entry here with its own module in
// pages.ts.
import type { ComponentType, ReactNode } from "react";

import { lazyWithRetry } from "@/components/screens/lazyWithRetry";

const PendingPage = lazyWithRetry(() => import("./PendingPage"));

export const PENDING_PAGE_TITLES = {
  ShotList: "Shot list",
  GearList: "Gear",
  People: "People",
  Schedule: "Schedule",
  CallsheetList: "Call sheets",
  CallsheetDashboard: "Call sheet dashboard",
  CallsheetEditor: "Call sheet",
  ShareDashboard: "Shares",
  Diagrams: "Documents",
  Script: "Script",
  SetView: "Set view",
  CameraReportList: "Camera reports",
  CameraReportEditor: "Camera report",
  DocumentEditor: "Document",
  UtilitiesContacts: "Contacts",
  UtilitiesGearPackages: "Gear packages",
  Admin: "Admin console",
  LiveFeedView: "Live feed",
  ShareLanding: "Shared document",
  ShareDocument: "Shared canvas",
  SharedShotList: "Shared shot list",
  SharedScript: "Shared script",
  SharedCallsheet: "Shared call sheet",
  SharedGearList: "Shared gear list",
  SharedPeople: "Shared people",
  SharedSchedule: "Shared schedule",
  LabRoutes: "Design lab",
} as const;

export type PendingPageName = keyof typeof PENDING_PAGE_TITLES;

function pendingPage(name: PendingPageName): ComponentType {
  const title = PENDING_PAGE_TITLES[name];
  function Pending() {
    return <PendingPage name={name} title={title} />;
  }
  Pending.displayName = `Pending(${name})`;
  return Pending;
}

export const pendingPages = Object.fromEntries(
  Object.keys(PENDING_PAGE_TITLES).map((name) => [name, pendingPage(name as PendingPageName)]),
) as Record<PendingPageName, ComponentType>;

// Wrappers of other parts of the application that are not built yet pass their content through.
function passThrough(name: string): ComponentType<{ children: ReactNode }> {
  function PassThrough({ children }: { children: ReactNode }) {
    return <>{children}</>;
  }
  PassThrough.displayName = `Pending(${name})`;
  return PassThrough;
}

export const pendingFrames = {
  // The guest frame around a shared canvas.
  GuestCanvasFrame: passThrough("GuestCanvasFrame"),
};
