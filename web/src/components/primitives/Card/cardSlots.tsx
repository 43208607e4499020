// The card's content slots: thumbnail, header, title, description, meta, body, footer, actions.
import type { CSSProperties, HTMLAttributes, ImgHTMLAttributes, MouseEvent, ReactNode } from "react";

import { cn } from "@/lib/util/cn";
import { useCardContext } from "./cardContext";

type SlotProps = HTMLAttributes<HTMLDivElement>;

const RATIOS: Record<string, string> = { "16/9": "16 / 9", "4/3": "4 / 3", "2/3": "2 / 3" };

export interface CardThumbProps {
  ratio?: string;
  src?: string;
  alt?: string;
  background?: string;
  imageProps?: ImgHTMLAttributes<HTMLImageElement>;
  fit?: CSSProperties["objectFit"];
  onClick?: (event: MouseEvent<HTMLDivElement>) => void;
  className?: string;
  style?: CSSProperties;
  children?: ReactNode;
}

export function CardThumb({
  ratio = "16/9",
  src,
  alt = "",
  background,
  imageProps,
  fit = "cover",
  onClick,
  className,
  style,
  children,
}: CardThumbProps) {
  const click = onClick
    ? (event: MouseEvent<HTMLDivElement>) => {
        event.stopPropagation();
        onClick(event);
      }
    : undefined;
  return (
    <div
      data-card-interactive={onClick ? "true" : undefined}
      onClick={click}
      className={cn("relative flex w-full items-center justify-center overflow-hidden", className)}
      style={{
        aspectRatio: RATIOS[ratio] ?? "1 / 1",
        background: background ?? "var(--bg-hover)",
        borderRadius: "var(--radius-md)",
        color: "var(--text-ter)",
        ...style,
      }}
    >
      {src ? (
        <img
          src={src}
          alt={alt}
          {...imageProps}
          className={cn("h-full w-full", imageProps?.className)}
          style={{ objectFit: fit, ...imageProps?.style }}
        />
      ) : (
        children
      )}
    </div>
  );
}

export function CardHeader({ className, ...rest }: SlotProps) {
  return <div className={cn("flex items-start gap-2", className)} {...rest} />;
}

export function CardTitle({ className, style, ...rest }: SlotProps) {
  const { density } = useCardContext();
  return (
    <div
      className={cn("min-w-0 truncate font-semibold", className)}
      style={{ fontSize: density === "compact" ? 13 : 14, lineHeight: 1.3, ...style }}
      {...rest}
    />
  );
}

const DESCRIPTION: CSSProperties = { fontSize: 12, letterSpacing: "0.016em", color: "var(--text-sec)", lineHeight: 1.3 };

export function CardDescription({ style, ...rest }: SlotProps) {
  return <div style={{ ...DESCRIPTION, ...style }} {...rest} />;
}

export function CardMeta({ className, style, ...rest }: SlotProps) {
  return <div className={cn("inline-flex flex-wrap items-center gap-1.5", className)} style={{ ...DESCRIPTION, ...style }} {...rest} />;
}

export function CardBody({ className, ...rest }: SlotProps) {
  return <div className={cn("min-w-0", className)} {...rest} />;
}

export function CardFooter({ className, ...rest }: SlotProps) {
  return <div className={cn("flex items-center justify-between gap-2", className)} {...rest} />;
}

export function CardActions({ className, onClick, ...rest }: SlotProps) {
  return (
    <div
      data-card-interactive="true"
      className={cn("inline-flex items-center gap-1", className)}
      onClick={(event) => {
        event.stopPropagation();
        onClick?.(event);
      }}
      {...rest}
    />
  );
}
