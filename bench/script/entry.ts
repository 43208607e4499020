// What the benchmark runs of the screenplay model, bundled for Node.
export { fountainToScreenplay } from "@/features/script/model/fountainReader";
export { parseFountain } from "@/features/script/model/parseFountain";
export { paginate } from "@/features/script/model/pagination/paginate";
export { measuredScreenplay } from "@/test/measuredScreenplay";
export { sampleScreenplay } from "@/test/sampleScreenplay";
