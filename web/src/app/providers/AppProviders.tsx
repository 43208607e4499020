// The application-wide providers, outermost first. The order is load-bearing: the query cache, the
// frame's tables and tooltips sit outside the router; the session sits inside it, and every preference provider below
// reads the session. The guided tour and the help assistant wrap the pages that report to them;
// the menu handler comes last inside them all: it navigates and opens the new-project wizard.
// The announcement card and the help-offer watcher are drawn once, above every page; the canvas
// kit loads in idle time after each move to another page.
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
import { AnnouncementSurface } from "@/features/collaboration/announcements/components/AnnouncementSurface";
import { MarklyProvider } from "@/features/collaboration/assistant/components/MarklyProvider";
import { DesktopNotifications } from "@/features/collaboration/notifications/components/DesktopNotifications";
import { HelpNudgeWatcher } from "@/features/collaboration/nudges/components/HelpNudgeWatcher";
import { GuidedTour } from "@/features/collaboration/tour/components/GuidedTour";
import { NewProjectWizardHost } from "@/features/projects/wizard/components/NewProjectWizardHost";
import { WizardProvider } from "@/features/projects/wizard/components/WizardProvider";
import { RecoveryRedirect } from "../routes/guards/RecoveryRedirect";
import { RouteFallbackSpinner } from "../routes/RouteFallbackSpinner";
import { ShortcutsDialogHost } from "../shortcuts/ShortcutsDialogHost";
import { CanvasKitPreloader } from "./CanvasKitPreloader";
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
            <CanvasKitPreloader />
            <AuthProvider>
              <OfflineSync />
              <DeepLinkHandler />
              <ReducedMotionAttribute />
              <MotionPreferenceProvider>
                <TimeFormatProvider>
                  <ThemePreferenceProvider>
                    <GuidedTour>
                      <MarklyProvider>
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
                          <AnnouncementSurface />
                          <HelpNudgeWatcher />
                        </WizardProvider>
                      </MarklyProvider>
                    </GuidedTour>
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
