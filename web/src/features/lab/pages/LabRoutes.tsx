// The design lab's routes below /lab. The gallery pages exist only in builds that switch the lab
// on; /lab/diagram is routed in every build, behind its own check.
import { lazy, Suspense, type ComponentType } from "react";
import { Navigate, Route, Routes } from "react-router-dom";

import { ShellThemeProvider } from "@/components/frame/ShellTheme";
import NotFound from "@/components/screens/NotFound";
import { LAB_FONT } from "../components/labStyles";
import { LAB_ENABLED } from "../model/labBuild";
import { DiagramLabRoute } from "./DiagramLabRoute";

// The plain loader: a gallery page that fails to load reaches the application's error surface.
const GALLERY: ReadonlyArray<readonly [path: string | null, Page: ComponentType]> = [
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

export const GALLERY_PATHS: readonly string[] = GALLERY.map(([path]) => (path ? `/lab/${path}` : "/lab"));

function LoadingLab() {
  return (
    <div
      style={{
        minHeight: "100vh",
        display: "flex",
        alignItems: "center",
        justifyContent: "center",
        background: "var(--bg-app)",
        color: "var(--text-sec)",
        fontFamily: LAB_FONT,
      }}
    >
      Loading lab…
    </div>
  );
}

/** The route table for a given state of the build switch. */
export function LabRouteTable({ labOn }: { labOn: boolean }) {
  return (
    <ShellThemeProvider>
      <Suspense fallback={<LoadingLab />}>
        <Routes>
          <Route path="diagram" element={<DiagramLabRoute />} />
          {labOn ? (
            <>
              {GALLERY.map(([path, Page]) =>
                path ? <Route key={path} path={path} element={<Page />} /> : <Route key="index" index element={<Page />} />,
              )}
              <Route path="*" element={<Navigate to="/lab" replace />} />
            </>
          ) : (
            <Route path="*" element={<NotFound />} />
          )}
        </Routes>
      </Suspense>
    </ShellThemeProvider>
  );
}

export default function LabRoutes() {
  return <LabRouteTable labOn={LAB_ENABLED} />;
}
