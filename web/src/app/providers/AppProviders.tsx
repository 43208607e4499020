// The application-wide providers, outermost first. The order is load-bearing: the query cache, the
// frame's tables and tooltips sit outside the router; the session sits inside it, and every preference provider below
// reads the session. The menu handler comes last inside them all: it navigates and opens the
// new-project wizard.
import { QueryClientProvider, type QueryClient } from "@tanstack/react-query";
import { Suspense, type ReactNode } from "react";
import { BrowserRouter } from "react-router-dom";

import { TooltipProvider } from "@/components/primitives/Tooltip";
import { UiToaster } from "@/components/ui/toaster";
import { AuthProvider } from "@/lib/auth/AuthProvider";
import { OfflineSync } from "@/lib/offline/OfflineSync";
import { MotionPreferenceProvider, ReducedMotionAttribute } from "@/lib/appearance/reducedMotion";
import { RouteErrorBoundary } from "../routes/RouteErrorBoundary";
import { ThemePreferenceProvider } from "@/lib/appearance/ThemePreference";
import { TimeFormatProvider } from "@/lib/time/TimeFormatScope";
import { DeepLinkHandler } from "../desktop/deepLinks/DeepLinkHandler";
import { DesktopChromeFallback } from "../desktop/DesktopChromeFallback";
import { NativeMenuActions } from "../desktop/menuActions/NativeMenuActions";
import { DesktopNotifications } from "@/features/collaboration/notifications/components/DesktopNotifications";
import { NewProjectWizardHost } from "@/features/projects/wizard/components/NewProjectWizardHost";
import { WizardProvider } from "@/features/projects/wizard/components/WizardProvider";
import { RecoveryRedirect } from "../routes/guards/RecoveryRedirect";
import { RouteFallbackSpinner } from "../routes/RouteFallbackSpinner";
import { ShortcutsDialogHost } from "../shortcuts/ShortcutsDialogHost";
import { FrameTables } from "./FrameTables";
import { RouteChangeHaptic } from "./RouteChangeHaptic";

export function AppProviders({ queryClient, children }: { queryClient: QueryClient; children: ReactNode }) {
  return (
    <QueryClientProvider client={queryClient}>
      <FrameTables>
        <TooltipProvider>
          <UiToaster />
          <DesktopChromeFallback />
          <BrowserRouter>
            <RouteChangeHaptic />
            <AuthProvider>
              <OfflineSync />
              <DeepLinkHandler />
              <ReducedMotionAttribute />
              <MotionPreferenceProvider>
                <TimeFormatProvider>
                  <ThemePreferenceProvider>
                    <WizardProvider>
                      <Suspense fallback={<RouteFallbackSpinner />}>
                        <RouteErrorBoundary>
                          <RecoveryRedirect>{children}</RecoveryRedirect>
                        </RouteErrorBoundary>
                      </Suspense>
                      <NewProjectWizardHost />
                      <NativeMenuActions />
                      <DesktopNotifications />
                      <ShortcutsDialogHost />
                    </WizardProvider>
                  </ThemePreferenceProvider>
                </TimeFormatProvider>
              </MotionPreferenceProvider>
            </AuthProvider>
          </BrowserRouter>
        </TooltipProvider>
      </FrameTables>
    </QueryClientProvider>
  );
}
