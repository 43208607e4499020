// The route table: every address of the application, its guards and its page. Matching goes by
// specificity, so /share/doc/:token wins over /share/:token whatever the order here.
import { Navigate, Route, Routes } from "react-router-dom";

import { RedirectWithQuery } from "./RedirectWithQuery";
import { SignedInLayout } from "../layout/SignedInLayout";
import { ProjectShell } from "../project/ProjectShell";
import { AdminGate } from "./guards/AdminGate";
import { RequireAuth } from "./guards/RequireAuth";
import { pages } from "./pages";
import { pendingFrames } from "./pendingPages";
import { projectPageRoutes } from "./projectPageRoutes";

const P = pages;

export function AppRoutes() {
  const { GuestCanvasFrame } = pendingFrames;
  return (
    <Routes>
      <Route path="/auth" element={<RedirectWithQuery to="/signin" />} />
      <Route path="/reset-password" element={<P.ResetPassword />} />
      <Route path="/signup" element={<P.Onboarding />} />
      <Route path="/onboarding" element={<RedirectWithQuery to="/signup" />} />
      <Route path="/signin" element={<P.SignIn />} />
      <Route path="/forgot-password" element={<P.ForgotPassword />} />
      <Route path="/oauth/consent" element={<P.OAuthConsent />} />

      <Route
        element={
          <RequireAuth>
            <SignedInLayout />
          </RequireAuth>
        }
      >
        <Route path="/" element={<P.Index />} />
        <Route path="/project/:id" element={<ProjectShell />}>
          {projectPageRoutes()}
          <Route path="documents" element={<P.Diagrams />} />
          <Route path="diagrams" element={<P.Diagrams />} />
        </Route>
        <Route path="/document/:id" element={<P.DocumentEditor />} />
        <Route path="/utilities" element={<Navigate to="/utilities/contacts" replace />} />
        <Route path="/utilities/contacts" element={<P.UtilitiesContacts />} />
        <Route path="/utilities/gear-packages" element={<P.UtilitiesGearPackages />} />
        <Route path="/utilities/branding" element={<P.UtilitiesBranding />} />
        <Route path="/settings" element={<P.Settings />} />
        <Route path="/archive" element={<P.Archive />} />
      </Route>

      <Route
        path="/preset"
        element={
          <RequireAuth>
            <P.PresetSandbox />
          </RequireAuth>
        }
      />
      <Route
        path="/_cx-panel/*"
        element={
          <AdminGate>
            <P.Admin />
          </AdminGate>
        }
      />

      <Route path="/invite/:token" element={<P.AcceptInvite />} />
      <Route path="/live/:token" element={<P.LiveFeedView />} />
      <Route path="/share/doc/:token" element={<P.ShareLanding />} />
      <Route
        path="/share/doc/:token/canvas"
        element={
          <GuestCanvasFrame>
            <P.ShareDocument />
          </GuestCanvasFrame>
        }
      />
      <Route path="/share/:token" element={<P.SharedShotList />} />
      <Route path="/share/script/:token" element={<P.SharedScript />} />
      <Route path="/share/callsheet/:token" element={<P.SharedCallsheet />} />
      <Route path="/share/gear/:token" element={<P.SharedGearList />} />
      <Route path="/share/people/:token" element={<P.SharedPeople />} />
      <Route path="/share/schedule/:token" element={<P.SharedSchedule />} />
      <Route path="/l/:slug" element={<P.ShortLinkRedirect />} />
      <Route path="/lab/*" element={<P.LabRoutes />} />
      <Route path="*" element={<P.NotFound />} />
    </Routes>
  );
}
