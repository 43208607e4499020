import { AppProviders } from "./app/providers/AppProviders";
import { useContextMenuSuppression } from "./app/providers/useContextMenuSuppression";
import { usePlatformClass } from "./app/providers/platform";
import { AppRoutes } from "./app/routes/AppRoutes";
import { Toaster } from "./components/ui/sonner";
import { useExternalLinkInterceptor } from "./lib/desktop/useExternalLinkInterceptor";
import { getQueryClient } from "@/lib/backend/queryClient";
import { WebUpdateToast } from "@/components/screens/WebUpdateToast";

export function App() {
  useContextMenuSuppression();
  useExternalLinkInterceptor();
  usePlatformClass();
  const queryClient = getQueryClient();
  if (!queryClient) throw new Error("The query client is registered before the application renders");
  return (
    <AppProviders queryClient={queryClient}>
      <Toaster />
      <WebUpdateToast />
      <AppRoutes />
    </AppProviders>
  );
}
