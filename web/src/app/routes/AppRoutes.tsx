// The route table: every address of the application, its guards and its page. Matching goes by
// specificity, so /share/doc/:token wins over /share/:token whatever the order here.
import type { ReactElement } from "react";
import { Navigate, Route, Routes } from "react-router-dom";

import { RedirectWithQuery } from "./RedirectWithQuery";
import { SignedInLayout } from "../layout/SignedInLayout";
import { ProjectShell } from "../project/ProjectShell";
import { AdminGate } from "./guards/AdminGate";
import { RequireAuth } from "./guards/RequireAuth";
import { featureRoutes } from "./featureRoutes";
import { pages as P } from "./pages";
import { projectPageRoutes } from "./projectPageRoutes";

const behindAdminGate = (element: ReactElement) => <AdminGate>{element}</AdminGate>;

export function AppRoutes() {
  return (
    <Routes>
      <Route path="/auth" element={<RedirectWithQuery to="/signin" />} />
      <Route path="/onboarding" element={<RedirectWithQuery to="/signup" />} />
      {featureRoutes("public")}

      <Route
        element={
          <RequireAuth>
            <SignedInLayout />
          </RequireAuth>
        }
      >
        <Route path="/project/:id" element={<ProjectShell />}>
          {projectPageRoutes()}
        </Route>
        <Route path="/utilities" element={<Navigate to="/utilities/contacts" replace />} />
        {featureRoutes("signed-in")}
      </Route>

      <Route
        path="/preset"
        element={
          <RequireAuth>
            <P.PresetSandbox />
          </RequireAuth>
        }
      />
      {featureRoutes("admin", behindAdminGate)}
      <Route path="*" element={<P.NotFound />} />
    </Routes>
  );
}
