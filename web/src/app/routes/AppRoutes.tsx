// The route table: every address of the application, its guards and its page. Matching goes by
// specificity, so /share/doc/:token wins over /share/:token whatever the order here.
import { useEffect, type ReactElement } from "react";
import { Navigate, Route, Routes } from "react-router-dom";

import { useAuth } from "@/lib/auth/AuthProvider";
import { RedirectWithQuery } from "./RedirectWithQuery";
import { AdminGate } from "./guards/AdminGate";
import { RequireAuth } from "./guards/RequireAuth";
import { featureRoutes } from "./featureRoutes";
import { pages as P, preloadSignedInFrame } from "./pages";
import { projectPageRoutes } from "./projectPageRoutes";

const behindAdminGate = (element: ReactElement) => <AdminGate>{element}</AdminGate>;

// With a session, the frame's modules are fetched beside the checks that still hold it back (the
// profile's display name), not after them.
function SignedInFrame() {
  const { session } = useAuth();
  useEffect(() => {
    if (session) preloadSignedInFrame();
  }, [session]);
  return (
    <RequireAuth>
      <P.SignedInLayout />
    </RequireAuth>
  );
}

export function AppRoutes() {
  return (
    <Routes>
      <Route path="/auth" element={<RedirectWithQuery to="/signin" />} />
      <Route path="/onboarding" element={<RedirectWithQuery to="/signup" />} />
      {featureRoutes("public")}

      <Route element={<SignedInFrame />}>
        <Route path="/project/:id" element={<P.ProjectShell />}>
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
