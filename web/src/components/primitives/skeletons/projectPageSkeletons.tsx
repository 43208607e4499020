// The skeletons of a project's pages by route segment, handed down by the frame from the
// features' manifests; without a provider every project page gets the neutral skeleton.
import { createContext, useContext, type ReactNode } from "react";

import type { ProjectPageSkeletons } from "./fallbackChoice";

const ProjectPageSkeletonsContext = createContext<ProjectPageSkeletons>({});

export function ProjectPageSkeletonsProvider({ skeletons, children }: { skeletons: ProjectPageSkeletons; children: ReactNode }) {
  return <ProjectPageSkeletonsContext.Provider value={skeletons}>{children}</ProjectPageSkeletonsContext.Provider>;
}

export function useProjectPageSkeletons(): ProjectPageSkeletons {
  return useContext(ProjectPageSkeletonsContext);
}
