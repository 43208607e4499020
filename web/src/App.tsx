import { QueryClientProvider } from "@tanstack/react-query";
import { Suspense } from "react";
import { BrowserRouter } from "react-router-dom";
import { UiToaster } from "./components/ui/toaster";
import { AuthProvider } from "./lib/AuthProvider";
import { lazyWithRetry } from "./lib/lazyWithRetry";
import { getQueryClient } from "./lib/queryClient";
import { MotionPreferenceProvider, ReducedMotionAttribute } from "./lib/reducedMotion";
import { RouteErrorBoundary } from "./lib/RouteErrorBoundary";
import { ThemePreferenceProvider } from "./lib/ThemePreference";
import { TimeFormatProvider } from "./lib/TimeFormat";

const PagesPending = lazyWithRetry(() => import("./app/PagesPending"));

export function App() {
  const queryClient = getQueryClient();
  if (!queryClient) throw new Error("The query client is registered before the application renders");
  return (
    <QueryClientProvider client={queryClient}>
      <AuthProvider>
        <ThemePreferenceProvider>
          <TimeFormatProvider>
            <MotionPreferenceProvider>
              <ReducedMotionAttribute />
              <UiToaster />
              <BrowserRouter>
                <RouteErrorBoundary>
                  <Suspense fallback={null}>
                    <PagesPending />
                  </Suspense>
                </RouteErrorBoundary>
              </BrowserRouter>
            </MotionPreferenceProvider>
          </TimeFormatProvider>
        </ThemePreferenceProvider>
      </AuthProvider>
    </QueryClientProvider>
  );
}
