// A thumbnail button that opens the image whole over a dimmed, blurred window.
import { AnimatePresence, motion } from "motion/react";
import * as Dialog from "radix-ui/dialog";
import * as VisuallyHidden from "radix-ui/visually-hidden";
import { useState, type CSSProperties, type MouseEvent, type ReactNode } from "react";

import { cn } from "@/lib/util/cn";
import { Icon } from "../icons/Icon";
import { OVERLAY_LAYERS } from "./overlay/layers";
import { OverlayPortal } from "./overlay/OverlayPortal";

export const CLOSE_PREVIEW_LABEL = "Close image preview";

export interface ImageLightboxProps {
  src: string;
  alt: string;
  thumbnailClassName?: string;
  thumbnailStyle?: CSSProperties;
  children?: ReactNode;
}

const FADE = { duration: 0.2, ease: "easeOut" } as const;
const stop = (event: MouseEvent) => event.stopPropagation();

// Kept mounted while the fade-out runs; the presence wrapper around it decides when it goes.
function LightboxPortal({ children }: { children?: ReactNode }) {
  return <Dialog.Portal forceMount>{children}</Dialog.Portal>;
}

export function ImageLightbox({ src, alt, thumbnailClassName, thumbnailStyle, children }: ImageLightboxProps) {
  const [open, setOpen] = useState(false);
  return (
    <Dialog.Root open={open} onOpenChange={setOpen}>
      <Dialog.Trigger asChild>
        <button
          type="button"
          data-card-interactive="true"
          aria-label={`Open image: ${alt}`}
          className={cn("block h-full w-full cursor-zoom-in border-0 bg-transparent p-0 text-inherit [font:inherit]", thumbnailClassName)}
          style={thumbnailStyle}
          onClick={stop}
        >
          {children ?? <img src={src} alt={alt} className="h-full w-full object-cover" />}
        </button>
      </Dialog.Trigger>
      <AnimatePresence>
        {open && (
          <OverlayPortal
            kind="dialogContent"
            level={OVERLAY_LAYERS.lightbox + 1}
            portal={LightboxPortal}
            backdrop={
              <Dialog.Overlay forceMount asChild>
                <motion.div
                  className="fixed inset-0 backdrop-blur-[20px]"
                  style={{
                    zIndex: OVERLAY_LAYERS.lightbox,
                    background: "color-mix(in srgb, var(--color-neutral-pure-black) 92%, transparent)",
                  }}
                  initial={{ opacity: 0 }}
                  animate={{ opacity: 1 }}
                  exit={{ opacity: 0 }}
                  transition={FADE}
                />
              </Dialog.Overlay>
            }
          >
            {(layer) => [
              <Dialog.Content key="image" forceMount asChild aria-describedby={undefined} onClick={stop}>
                <motion.div
                  className="fixed top-1/2 left-1/2 max-h-[90vh] max-w-[90vw] -translate-x-1/2 -translate-y-1/2 outline-none"
                  style={{ zIndex: layer.zIndex }}
                  initial={{ opacity: 0, scale: 0.96 }}
                  animate={{ opacity: 1, scale: 1 }}
                  exit={{ opacity: 0, scale: 0.96 }}
                  transition={FADE}
                >
                  <VisuallyHidden.Root asChild>
                    <Dialog.Title>{alt}</Dialog.Title>
                  </VisuallyHidden.Root>
                  <img src={src} alt={alt} className="block max-h-[90vh] max-w-[90vw] rounded-[var(--radius-md)] object-contain" />
                </motion.div>
              </Dialog.Content>,
              <Dialog.Close key="close" asChild>
                <button
                  type="button"
                  aria-label={CLOSE_PREVIEW_LABEL}
                  onClick={stop}
                  className="fixed top-4 right-4 inline-flex size-11 items-center justify-center rounded-full border-0 text-[var(--color-neutral-pure-white)]"
                  style={{ zIndex: layer.zIndex + 1, background: "color-mix(in srgb, var(--color-neutral-pure-black) 40%, transparent)" }}
                >
                  <Icon name="x" size="xl" />
                </button>
              </Dialog.Close>,
            ]}
          </OverlayPortal>
        )}
      </AnimatePresence>
    </Dialog.Root>
  );
}
