// The types of country-zones.mjs.
import type { Plugin } from 'vite';

export function countryZones(text: string): Record<string, string[]>;
export function countryZonesPlugin(): Plugin;
