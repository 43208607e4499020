// The viewport of the toast facility, mounted once by the application, in the current theme.
import type { ComponentProps } from "react";
import { Toaster as ToastViewport } from "sonner";

import { useThemePreference } from "../../lib/ThemePreference";

export function Toaster(props: ComponentProps<typeof ToastViewport>) {
  const { preference } = useThemePreference();
  return (
    <ToastViewport
      theme={preference}
      className="toaster group"
      toastOptions={{
        classNames: {
          toast: "group toast group-[.toaster]:bg-background group-[.toaster]:text-foreground group-[.toaster]:border-border group-[.toaster]:shadow-lg",
          description: "group-[.toast]:text-muted-foreground",
          actionButton: "group-[.toast]:bg-primary group-[.toast]:text-primary-foreground",
          cancelButton: "group-[.toast]:bg-muted group-[.toast]:text-muted-foreground",
        },
      }}
      {...props}
    />
  );
}
