// The lab's route table: /lab/diagram always, the gallery pages when the build carries them.
import { Suspense } from "react";
import { Navigate, Route, Routes } from "react-router-dom";

import { ShellThemeProvider } from "@/components/frame/ShellTheme";
import NotFound from "@/components/screens/NotFound";
import { LAB_FONT } from "../components/labStyles";
import { DiagramLabRoute } from "./DiagramLabRoute";
import type { GalleryPage } from "./labGallery";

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

/** The route table with the gallery's pages, or with none when the lab is off. */
export function LabRouteTable({ gallery }: { gallery: readonly GalleryPage[] | null }) {
  return (
    <ShellThemeProvider>
      <Suspense fallback={<LoadingLab />}>
        <Routes>
          <Route path="diagram" element={<DiagramLabRoute />} />
          {gallery ? (
            <>
              {gallery.map(([path, Page]) =>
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
