// The classic carousel on the carousel engine: a sliding track of slides, previous and next
// buttons, and the arrow keys.
import useEmblaCarousel, { type UseEmblaCarouselType } from "embla-carousel-react";
import { createContext, useCallback, useContext, useEffect, useState, type ComponentProps, type KeyboardEvent } from "react";

import { cn } from "@/lib/util/cn";
import { Icon } from "../icons/Icon";
import { Button } from "../primitives/Button";

type CarouselApi = UseEmblaCarouselType[1];
type CarouselOptions = Parameters<typeof useEmblaCarousel>[0];
type CarouselPlugins = Parameters<typeof useEmblaCarousel>[1];

export interface CarouselProps {
  orientation?: "horizontal" | "vertical";
  opts?: CarouselOptions;
  plugins?: CarouselPlugins;
  setApi?: (api: CarouselApi) => void;
}

interface CarouselContextValue {
  carouselRef: UseEmblaCarouselType[0];
  api: CarouselApi;
  opts?: CarouselOptions;
  orientation: "horizontal" | "vertical";
  scrollPrev: () => void;
  scrollNext: () => void;
  canScrollPrev: boolean;
  canScrollNext: boolean;
}

const CarouselContext = createContext<CarouselContextValue | null>(null);

export function useCarousel(): CarouselContextValue {
  const value = useContext(CarouselContext);
  if (!value) throw new Error("useCarousel must be used within a <Carousel />");
  return value;
}

export function Carousel({ orientation, opts, setApi, plugins, className, children, ...props }: ComponentProps<"div"> & CarouselProps) {
  const [carouselRef, api] = useEmblaCarousel({ ...opts, axis: orientation === "vertical" ? "y" : "x" }, plugins);
  const [canScrollPrev, setCanScrollPrev] = useState(false);
  const [canScrollNext, setCanScrollNext] = useState(false);
  const onSelect = useCallback((engine: CarouselApi) => {
    if (!engine) return;
    setCanScrollPrev(engine.canScrollPrev());
    setCanScrollNext(engine.canScrollNext());
  }, []);
  const scrollPrev = useCallback(() => api?.scrollPrev(), [api]);
  const scrollNext = useCallback(() => api?.scrollNext(), [api]);

  useEffect(() => {
    if (api && setApi) setApi(api);
  }, [api, setApi]);
  useEffect(() => {
    if (!api) return;
    onSelect(api);
    api.on("reInit", onSelect);
    api.on("select", onSelect);
    return () => {
      api.off("reInit", onSelect);
      api.off("select", onSelect);
    };
  }, [api, onSelect]);

  const onKeyDownCapture = (event: KeyboardEvent<HTMLDivElement>) => {
    if (event.key === "ArrowLeft") {
      event.preventDefault();
      scrollPrev();
    } else if (event.key === "ArrowRight") {
      event.preventDefault();
      scrollNext();
    }
  };

  const value: CarouselContextValue = {
    carouselRef,
    api,
    opts,
    orientation: orientation ?? (opts?.axis === "y" ? "vertical" : "horizontal"),
    scrollPrev,
    scrollNext,
    canScrollPrev,
    canScrollNext,
  };
  return (
    <CarouselContext.Provider value={value}>
      <div
        onKeyDownCapture={onKeyDownCapture}
        className={cn("relative", className)}
        role="region"
        aria-roledescription="carousel"
        {...props}
      >
        {children}
      </div>
    </CarouselContext.Provider>
  );
}
Carousel.displayName = "Carousel";

export function CarouselContent({ className, ...props }: ComponentProps<"div">) {
  const { carouselRef, orientation } = useCarousel();
  return (
    <div ref={carouselRef} className="overflow-hidden">
      <div className={cn("flex", orientation === "horizontal" ? "-ml-4" : "-mt-4 flex-col", className)} {...props} />
    </div>
  );
}
CarouselContent.displayName = "CarouselContent";

export function CarouselItem({ className, ...props }: ComponentProps<"div">) {
  const { orientation } = useCarousel();
  return (
    <div
      role="group"
      aria-roledescription="slide"
      className={cn("min-w-0 shrink-0 grow-0 basis-full", orientation === "horizontal" ? "pl-4" : "pt-4", className)}
      {...props}
    />
  );
}
CarouselItem.displayName = "CarouselItem";

type StepButtonProps = ComponentProps<typeof Button>;

const PLACE = {
  prev: { horizontal: "-left-12 top-1/2 -translate-y-1/2", vertical: "-top-12 left-1/2 -translate-x-1/2 rotate-90" },
  next: { horizontal: "-right-12 top-1/2 -translate-y-1/2", vertical: "-bottom-12 left-1/2 -translate-x-1/2 rotate-90" },
} as const;

function StepButton({
  direction,
  variant = "secondary",
  size = "sm",
  className,
  ...props
}: StepButtonProps & { direction: "prev" | "next" }) {
  const { orientation, scrollPrev, scrollNext, canScrollPrev, canScrollNext } = useCarousel();
  const back = direction === "prev";
  return (
    <Button
      variant={variant}
      size={size}
      className={cn("absolute h-7 w-7 rounded-full", PLACE[direction][orientation], className)}
      style={{ padding: 0, width: 28, height: 28, borderRadius: "50%" }}
      disabled={back ? !canScrollPrev : !canScrollNext}
      onClick={back ? scrollPrev : scrollNext}
      {...props}
    >
      <Icon name={back ? "arrow-left" : "arrow-right"} size="md" />
      <span className="sr-only">{back ? "Previous slide" : "Next slide"}</span>
    </Button>
  );
}

export function CarouselPrevious(props: StepButtonProps) {
  return <StepButton direction="prev" {...props} />;
}
CarouselPrevious.displayName = "CarouselPrevious";

export function CarouselNext(props: StepButtonProps) {
  return <StepButton direction="next" {...props} />;
}
CarouselNext.displayName = "CarouselNext";
