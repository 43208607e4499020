// The viewport of the toast facility, mounted once by the application, in the current theme.
import type { ComponentProps, CSSProperties } from "react";
import { Toaster as ToastViewport } from "sonner";

import { useThemePreference } from "@/lib/appearance/ThemePreference";

// The facility's own sheet sits outside the utility layers and so outranks utility classes; its
// colour variables and important utilities carry the classic colours instead.
const CLASSIC_COLOURS = {
  "--normal-bg": "hsl(var(--background))",
  "--normal-text": "hsl(var(--foreground))",
  "--normal-border": "hsl(var(--ui-border))",
} as CSSProperties;

export function Toaster({ style, toastOptions, ...props }: ComponentProps<typeof ToastViewport>) {
  const { preference } = useThemePreference();
  return (
    <ToastViewport
      theme={preference}
      className="toaster group"
      style={{ ...CLASSIC_COLOURS, ...style }}
      toastOptions={{
        ...toastOptions,
        classNames: {
          toast:
            "group toast group-[.toaster]:bg-background! group-[.toaster]:text-foreground! group-[.toaster]:border-border! group-[.toaster]:shadow-lg!",
          description: "group-[.toast]:text-muted-foreground!",
          actionButton: "group-[.toast]:bg-primary! group-[.toast]:text-primary-foreground!",
          cancelButton: "group-[.toast]:bg-muted! group-[.toast]:text-muted-foreground!",
          ...toastOptions?.classNames,
        },
      }}
      {...props}
    />
  );
}
